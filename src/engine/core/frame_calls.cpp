/*
 * Keeps a list of components for each frame call and walks it. A component with a start pending
 * sits in the start list alone; RunStarts, which comes before each walk, moves it to the others.
 */
#include "engine/core/frame_calls.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

inline namespace Engine {

void FrameCalls::Join(Component& component) {
  for (int call = 0; call < Component::kCallCount; ++call) {
    if (!(component.wantedCalls_ & 1 << call)) continue;
    lists_[call].Add(component, component.places_[call]);
    if (call == Component::kStart) return;
  }
}

void FrameCalls::Leave(Component& component) {
  for (int call = 0; call < Component::kCallCount; ++call) lists_[call].Remove(component.places_[call]);
}

void FrameCalls::RunStarts() {
  auto& pending = lists_[Component::kStart];
  while (!pending.empty()) {
    pending.ForEach([&](Component& component) {
      pending.Remove(component.places_[Component::kStart]);
      // Cleared before Join, which would otherwise list the start again and return.
      component.wantedCalls_ &= ~(1 << Component::kStart);
      Join(component);
      // OnStart may enable more components; the outer loop runs until none waits.
      Guarded([&] { component.OnStart(); });
    });
  }
}

void FrameCalls::Run(Component::Call call, void (Component::*hook)()) {
  RunStarts();
  lists_[call].ForEach([hook](Component& component) { Guarded([&] { (component.*hook)(); }); });
}

}  // namespace Engine
