#include "engine/core/component.h"

#include "engine/core/frame_calls.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

inline namespace Engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->activeInScene()) {
    Log::Error("A routine cannot start on the inactive object {}", object_->Path());
    return {};
  }
  return RoutineHandle(RoutineRunner::Start(*this, std::move(routine)));
}

void Component::StopRoutine(RoutineHandle routine) {
  const auto found = std::ranges::find(routines_, routine.handle_, &RoutineRunner::handle);
  if (found != routines_.end()) (*found)->Stop();
}

void Component::StopAllRoutines() {
  while (!routines_.empty()) routines_.back()->Stop();
}

// Any of the calls may change the flags again and so come back in here; each step therefore looks afresh.
void Component::Synchronize() {
  if (!object_->activeInScene()) {
    StopAllRoutines();
  } else if (!created_) {
    created_ = true;
    Guarded([&] { OnCreate(); });
  }

  const bool live = enabled_ && object_->activeInScene();
  if (live == live_) return;
  live_ = live;
  if (live) {
    if (wantedCalls_) WorldState<FrameCalls>().Join(*this);
    Guarded([&] { OnEnable(); });
  } else {
    if (wantedCalls_) WorldState<FrameCalls>().Leave(*this);
    Guarded([&] { OnDisable(); });
  }
}

void Component::Dispose() {
  // The object may be destroyed in the middle of a deactivation that has not come this far yet.
  Synchronize();
  if (created_) Guarded([&] { OnDestroy(); });
}

}  // namespace Engine
