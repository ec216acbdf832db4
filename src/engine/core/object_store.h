// The end of scene objects: those that are due to be destroyed, and the memory of those that have been.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

inline namespace Engine {

// A living object belongs to its parent or its scene. A destroyed one is kept here until the frame is over,
// so that no call in progress loses its `this`.
class ObjectStore {
 public:
  int count() const { return count_; }

  void CountNew() { ++count_; }
  void DestroyLater(SceneObject& object, float delay);
  void Bury(SceneObject& object);
  void FinishFrame();

 private:
  struct Doomed {
    Ref<SceneObject> object;
    double time;
  };

  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<SceneObject>> buried_;
  int count_ = 0;
};

}  // namespace Engine
