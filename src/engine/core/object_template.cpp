/*
 * Runs a template's builder on an unreleased root. Instantiate then releases the root, while
 * prototype keeps its tree unreleased in the registry's kept scene.
 */
#include "engine/core/object_template.h"

#include "engine/core/scene_registry.h"

inline namespace Engine {

ObjectTemplate::~ObjectTemplate() {
  if (prototype_) prototype_->Destroy();
}

SceneObject& ObjectTemplate::Build(SceneObject* parent, Scene* scene) const {
  SceneObject& root = SceneObject::Make(name_, parent, scene, true);
  try {
    build_(root);
  } catch (...) {
    // A half-built tree is destroyed before the caller sees the exception.
    root.DestroyImmediate();
    throw;
  }
  return root;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  SceneObject& root = Build(parent, &Scenes::Active());
  root.Release();
  return root;
}

const SceneObject& ObjectTemplate::prototype() const {
  if (!prototype_) prototype_ = Build(nullptr, &WorldState<SceneRegistry>().kept());
  return *prototype_;
}

void RegisterTemplate(std::string_view path, ObjectTemplate::Builder build) {
  // "a/b" gives "b"; without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string name(path.substr(path.rfind('/') + 1));
  Resources::Register(path, [name, build = std::move(build)] { return ObjectTemplate(name, build); });
}

}  // namespace Engine
