// Scenes: named sets of root objects that are loaded side by side and unloaded as a whole.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

inline namespace Engine {

class Scene final : public Tracked {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // False until its objects have been activated.
  bool isLoaded() const { return loaded_; }
  const std::vector<SceneObject*>& roots() const { return roots_; }

  // A new, active root object. In a scene that is still loading it waits for the scene's activation.
  SceneObject& AddRoot(std::string name);

 private:
  friend class SceneObject;
  friend class SceneRegistry;

  void Activate();

  std::string name_;
  std::vector<SceneObject*> roots_;
  bool loaded_ = false;
};

// A load or an unload that runs over the coming frames.
struct SceneOperation {
  // A load whose activation is held stops at kHeldProgress.
  static constexpr float kHeldProgress = 0.9f;

  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

// The current world's scenes. Every load is additive.
namespace Scenes {

using Builder = std::function<void(Scene&)>;

void Register(std::string name, Builder build);

// Builds and activates the scene now. An unknown name logs an error and gives null.
Scene* Load(std::string_view name);
// Loads finish in the order they were started. An unknown name logs an error and is done at once.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name);
// Destroys the scene's objects at the start of the next frame.
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

// The scene of that name, loaded or still loading; null when there is none.
Scene* Find(std::string_view name);
// Where new root objects go: the first scene loaded, until another is chosen. With none loaded, it is the
// scene of the objects that are kept across loads.
Scene& Active();
// False, and nothing changes, for a scene that is not loaded.
bool SetActive(std::string_view name);

// The root objects of every loaded scene, then those that are kept across loads.
std::vector<SceneObject*> Roots();
// The active object at a path such as "/Root/Child"; null when there is none.
SceneObject* FindObject(std::string_view path);

// Every T on an active object. This walks all scenes: not for every frame.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  for (SceneObject* root : Roots()) {
    if (!root->activeInScene()) continue;
    for (T* component : root->GetAllInChildren<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
T* FindFirst() {
  const std::vector<T*> found = FindAll<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes

}  // namespace Engine
