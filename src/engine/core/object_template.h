// A recipe for an object tree: a function that builds it, with its components, fields and bindings.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/core/scene_object.h"

inline namespace Engine {

class ObjectTemplate {
 public:
  // Fills in a root that is not yet active, so no component is created before the whole tree stands.
  using Builder = std::function<void(SceneObject& root)>;

  ObjectTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
  ObjectTemplate(ObjectTemplate&&) = default;
  ~ObjectTemplate();

  const std::string& name() const { return name_; }

  // A new tree, named after the template, as the last child of `parent` or as a root of the active scene.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  // The same, giving the T on its root; throws when the template has none.
  template <class T>
  T& Instantiate(SceneObject* parent = nullptr) const {
    return *Ref<T>(Instantiate(parent).Get<T>());
  }

  // An instance that never becomes active, for reading what the template sets without running anything.
  const SceneObject& prototype() const;

 private:
  SceneObject& Build(SceneObject* parent, Scene* scene) const;

  std::string name_;
  Builder build_;
  mutable Ref<SceneObject> prototype_;
};

inline Asset<ObjectTemplate> MakeTemplate(std::string name, ObjectTemplate::Builder build) {
  return MakeAsset(ObjectTemplate(std::move(name), std::move(build)));
}

// Makes a template loadable from `path`, named after the path's last part.
void RegisterTemplate(std::string_view path, ObjectTemplate::Builder build);

}  // namespace Engine
