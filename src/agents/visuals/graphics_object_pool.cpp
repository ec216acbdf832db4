/*
 * Hands out scene objects from lists kept by dotted type name, where an agent's PoolIndex is its
 * place in the list. Load supplies the templates and should come before PreAllocate or any spawn.
 * Spawning places, activates and then assigns an object; despawning undoes this but keeps the
 * object for the next agent with the same type and index.
 */
#include "agents/visuals/graphics_object_pool.h"

#include "agents/visuals/controller_base.h"

using Game::Zamber::Symbol;

namespace {

void DestroyAll(const std::vector<Ref<SceneObject>>& objects) {
  for (SceneObject* object : objects) {
    // An entry is null where the type had no template.
    if (object) object->Destroy();
  }
}

}  // namespace

bool GraphicsObjectPool::Load(const Asset<Ostrel::Utils::PrefabBucket>& bucket) {
  if (!bucket) {
    Log::Warning("{} bucket is null.", baseName_);
    return false;
  }
  if (bucket->entries.empty()) {
    Log::Error("PrefabEntries is null or empty.");
    return false;
  }
  for (const auto& [name, prefab] : bucket->entries) {
    if (prefab) {
      prefabs_[name] = prefab;
    } else {
      // A null template is skipped, and the bucket still counts as loaded.
      Log::Error("entry.prefab is null.");
    }
  }
  return true;
}

void GraphicsObjectPool::PreAllocate(const std::map<std::string, int>& counts) {
  for (const auto& [name, count] : counts) {
    const Symbol type = name;
    // The second segment names the template, so a shorter name cannot be looked up.
    if (type.Length() < 2) {
      Log::Warning("Invalid prefab path: {}", name);
    } else if (const auto prefab = TemplateOf(type)) {
      // Earlier objects of the type go first, so the names count from zero again: two of
      // Enemy.Walker are Enemy.Walker000 and Enemy.Walker001.
      DestroyAll(std::exchange(preLoaded_[name], {}));
      for (int i = 0; i < count; ++i)
        preLoaded_[name].emplace_back(Instantiate(*prefab, fmt::format("{}{:03}", name, i)));
    } else {
      Log::Warning("Could not find prefab for '{}' ({})", type.Path()[1], name);
    }
  }
}

void GraphicsObjectPool::ClearAll() {
  for (const auto& [type, objects] : std::exchange(preLoaded_, {})) DestroyAll(objects);
}

SceneObject* GraphicsObjectPool::GetSceneObject(const Agent& agent) {
  const Symbol type = agent.TypeName();
  if (type.Length() < 2) {
    Log::Error("Invalid type name: {}", type.AsDottedString());
    return nullptr;
  }

  auto& objects = preLoaded_[type.AsDottedString()];
  // A PoolIndex of 3 needs four entries. Types without a template are filled with nulls, so the
  // place exists and the caller gets null.
  const int needed = agent.PoolIndex + 1;
  if (VerboseLog && std::ssize(objects) < needed) {
    Log::Info("Resizing {} instance array from {} to {}", type, objects.size(), needed);
  }
  while (std::ssize(objects) < needed) objects.emplace_back(Instantiate(type));
  return objects.at(agent.PoolIndex);
}

void GraphicsObjectPool::SpawnGraphics(Agent& agent) {
  SceneObject* object = GetSceneObject(agent);
  if (!object) return;

  // Placed first, so that no trail is drawn from where its last life ended.
  object->SetPosition(agent.Position());
  // Active before the agent is assigned, since a weapon's mirror rewinds its animator only while
  // active in the scene.
  object->SetActive(true);
  if (auto* mirror = object->Get<ControllerBase>()) mirror->InitWithAgent(agent);
}

void GraphicsObjectPool::DespawnGraphics(const Agent& agent) {
  SceneObject* object = GetSceneObject(agent);
  if (!object) {
    if (VerboseLog) Log::Warning("Could not find game object for {}", agent.TypeName().AsDottedString());
    return;
  }
  // Cleared while still active, for the same reason.
  if (auto* mirror = object->Get<ControllerBase>()) mirror->ClearAgent();
  object->SetActive(false);
}

Asset<ObjectTemplate> GraphicsObjectPool::TemplateOf(Symbol type) const {
  const auto found = prefabs_.find(type.Get(1, ""));
  return found != prefabs_.end() ? found->second : nullptr;
}

SceneObject* GraphicsObjectPool::Instantiate(Symbol type) const {
  if (const auto prefab = TemplateOf(type)) return &Instantiate(*prefab, type.AsDottedString());
  if (VerboseLog) Log::Warning("Could not find prefab for {}", type.AsDottedString());
  return nullptr;
}

SceneObject& GraphicsObjectPool::Instantiate(const ObjectTemplate& prefab, std::string name) {
  // Built below an inactive holder, so that nothing in it plays or sounds before it has an agent.
  SceneObject& holder = SceneObject::Create("Holder");
  holder.SetActive(false);
  SceneObject& object = prefab.Instantiate(&holder);
  object.name = std::move(name);
  // Switched off in its own right before it leaves the inactive holder, or it would wake on being
  // detached. It must be detached before the holder is destroyed, or it would go too.
  object.SetActive(false);
  object.SetParent(nullptr);
  holder.DestroyImmediate();

  if (auto* mirror = object.Get<ControllerBase>()) mirror->OnPoolInstantiate();
  return object;
}
