#include "engine/core/object_store.h"

#include "engine/core/time.h"

inline namespace Engine {

void ObjectStore::DestroyLater(SceneObject& object, float delay) {
  doomed_.push_back({object, Time::Now() + (delay > 0 ? delay - Time::kTolerance : 0)});
}

void ObjectStore::Bury(SceneObject& object) {
  --count_;
  buried_.emplace_back(&object);
}

void ObjectStore::FinishFrame() {
  // By index: a destroy call may doom further objects, which go in this frame too.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    SceneObject* object = doomed_[i].object;
    if (object && doomed_[i].time <= Time::Now()) object->DestroyImmediate();
  }
  std::erase_if(doomed_, [](const Doomed& entry) { return !entry.object; });

  while (!buried_.empty()) std::exchange(buried_, {}).clear();
}

}  // namespace Engine
