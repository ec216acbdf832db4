/*
 * Keeps the list of scenes and carries out their loads and unloads. Load builds and activates a
 * scene within the call, while the async calls only queue a request, which OnPhase works off at
 * the start of a frame, unloads before loads. A queued scene joins scenes_ at once, so Find
 * returns it before it is built. The kept scene lies outside that list, where Find and Unload by
 * name don't reach it.
 */
#include "engine/core/scene_registry.h"

inline namespace Engine {
namespace {

void Finish(SceneOperation& operation) {
  operation.progress = 1;
  operation.isDone = true;
}

// A destroy call may make new roots, hence the loop.
void DestroyRoots(const Scene& scene) {
  while (!scene.roots().empty()) scene.roots().back()->DestroyImmediate();
}

}  // namespace

SceneRegistry::SceneRegistry() : kept_("KeptAcrossLoads") { kept_.loaded_ = true; }

Scene* SceneRegistry::AddScene(std::string_view name) {
  if (!builders_.contains(name)) {
    Log::Error("There is no scene named '{}'", name);
    return nullptr;
  }
  return scenes_.emplace_back(std::make_unique<Scene>(std::string(name))).get();
}

void SceneRegistry::Build(Scene& scene) {
  // The lookup can't miss: AddScene admits only registered names, and builders are never removed.
  Guarded([&] { builders_.at(scene.name())(scene); });
}

Scene* SceneRegistry::Load(std::string_view name) {
  Scene* scene = AddScene(name);
  if (scene) {
    Build(*scene);
    scene->Activate();
  }
  return scene;
}

std::shared_ptr<SceneOperation> SceneRegistry::LoadAsync(std::string_view name) {
  const Pending load{AddScene(name)};
  if (load.scene) {
    loads_.push_back(load);
  } else {
    // An unknown name yields an operation that is already done, so a caller waiting on it isn't
    // stuck.
    Finish(*load.operation);
  }
  return load.operation;
}

std::shared_ptr<SceneOperation> SceneRegistry::UnloadAsync(std::string_view name) {
  return unloads_.emplace_back(Pending{Find(name)}).operation;
}

void SceneRegistry::Unload(Scene& scene) {
  // Cleared first, so that active() doesn't pick this scene while its objects are being destroyed.
  scene.loaded_ = false;
  DestroyRoots(scene);
  std::erase_if(scenes_, [&](const auto& owned) { return owned.get() == &scene; });
}

void SceneRegistry::DestroyAllObjects() {
  while (!scenes_.empty()) Unload(*scenes_.back());
  DestroyRoots(kept_);
}

Scene* SceneRegistry::Find(std::string_view name) const {
  const auto found = std::ranges::find(scenes_, name, &Scene::name);
  return found == scenes_.end() ? nullptr : found->get();
}

Scene& SceneRegistry::active() {
  if (!active_ || !active_->isLoaded()) {
    const auto first = std::ranges::find(scenes_, true, &Scene::isLoaded);
    if (first == scenes_.end()) return kept_;
    active_ = first->get();
  }
  return *active_;
}

bool SceneRegistry::SetActive(std::string_view name) {
  Scene* scene = Find(name);
  if (!scene || !scene->isLoaded()) return false;
  active_ = scene;
  return true;
}

std::vector<SceneObject*> SceneRegistry::Roots() const {
  std::vector<SceneObject*> roots;
  const auto collect = [&](const Scene& scene) {
    std::ranges::copy_if(scene.roots(), std::back_inserter(roots), [](auto* root) { return !root->held_; });
  };
  for (const auto& scene : scenes_) collect(*scene);
  collect(kept_);
  return roots;
}

void SceneRegistry::OnPhase(Phase phase) {
  if (phase != Phase::Begin) return;
  // The queue is emptied before the work, so an unload requested meanwhile waits for the next
  // frame.
  for (const Pending& unload : std::exchange(unloads_, {})) {
    if (unload.scene) Unload(*unload.scene);
    Finish(*unload.operation);
  }
  AdvanceLoads();
}

void SceneRegistry::AdvanceLoads() {
  // One scene is built a frame, which keeps a loading screen moving.
  const auto unbuilt =
      std::ranges::find_if(loads_, [](const Pending& load) { return load.operation->progress == 0; });
  if (unbuilt != loads_.end()) {
    // Marked before Build, since a builder may queue another load, and growing a deque invalidates
    // the iterator.
    unbuilt->operation->progress = SceneOperation::kHeldProgress;
    if (unbuilt->scene) Build(*unbuilt->scene);
  }

  // Scenes activate in the order requested. If A is held and B and C are built behind it, both
  // wait, and all three activate in the frame that finds A allowed.
  while (!loads_.empty() && loads_.front().operation->progress > 0 &&
         loads_.front().operation->allowActivation) {
    const Pending load = loads_.front();
    loads_.pop_front();
    if (load.scene) load.scene->Activate();
    Finish(*load.operation);
  }
}

}  // namespace Engine
