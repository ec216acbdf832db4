/*
 * Makes root objects for scenes and forwards the Scenes functions to the world's one
 * SceneRegistry. Roots added before Activate are held inactive and released together by it.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_registry.h"

inline namespace Engine {

SceneObject& Scene::AddRoot(std::string name) {
  return SceneObject::Make(std::move(name), nullptr, this, !loaded_);
}

void Scene::Activate() {
  // Set first, so that roots added by the calls below start active; the copy keeps the walk valid
  // while they are added.
  loaded_ = true;
  for (SceneObject* root : std::vector(roots_)) root->Release();
}

namespace Scenes {
namespace {

SceneRegistry& Registry() { return WorldState<SceneRegistry>(); }

}  // namespace

void Register(std::string name, Builder build) { Registry().Register(std::move(name), std::move(build)); }
Scene* Load(std::string_view name) { return Registry().Load(name); }
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name) { return Registry().LoadAsync(name); }
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) { return Registry().UnloadAsync(name); }
Scene* Find(std::string_view name) { return Registry().Find(name); }
Scene& Active() { return Registry().active(); }
bool SetActive(std::string_view name) { return Registry().SetActive(name); }
std::vector<SceneObject*> Roots() { return Registry().Roots(); }

SceneObject* FindObject(std::string_view path) {
  for (SceneObject* root : Roots()) {
    const std::string prefix = "/" + root->name;
    SceneObject* found = nullptr;
    if (path == prefix) {
      found = root;
    } else if (path.starts_with(prefix + "/")) {
      found = root->Find(path.substr(prefix.size() + 1));
    }
    if (found && found->activeInScene()) return found;
  }
  return nullptr;
}

}  // namespace Scenes

}  // namespace Engine
