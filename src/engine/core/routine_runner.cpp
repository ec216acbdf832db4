/*
 * Runs a component's routine as a stack: the started routine is the bottom, and the chain of
 * `inner` links leads to the one to resume. Resuming goes on until a wait files the runner under a
 * resume point, from where ResumeDue picks it up, or until the routine ends and the runner deletes
 * itself.
 */
#include "engine/core/routine_runner.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

inline namespace Engine {
namespace {

struct WaitingRoutines {
  std::array<ActiveList<RoutineRunner>, 3> byPoint;
};

ActiveList<RoutineRunner>& WaitingAt(ResumePoint point) {
  return WorldState<WaitingRoutines>().byPoint[static_cast<int>(point)];
}

ResumePoint PointOf(Wait::Kind kind) {
  switch (kind) {
    case Wait::Kind::EndOfFrame: return ResumePoint::EndOfFrame;
    case Wait::Kind::FixedStep: return ResumePoint::FixedStep;
    default: return ResumePoint::Frame;
  }
}

}  // namespace

Handle RoutineRunner::Start(Component& owner, Routine routine) {
  auto* runner = new RoutineRunner(owner, std::move(routine));
  owner.routines_.push_back(runner);
  // Taken first, because Resume deletes the runner when the routine ends without waiting.
  const Handle handle = runner->handle();
  runner->Resume();
  return handle;
}

void RoutineRunner::ResumeDue(ResumePoint point) {
  WaitingAt(point).ForEach([](RoutineRunner& runner) {
    if (runner.IsDue()) runner.Resume();
  });
}

void RoutineRunner::Stop() {
  if (!stopped_) {
    stopped_ = true;
    Unschedule();
    ReleaseHandle();
    std::erase(owner_.routines_, this);
  }
  // While the routine is executing, its frame must survive; Resume calls Stop again once control
  // is back, and that call deletes.
  if (!executing_) delete this;
}

void RoutineRunner::Resume() {
  Unschedule();
  // Each turn resumes the innermost routine. If it began to await another, the next turn starts
  // that one; if it ended, its awaiter loses the link and goes on, rethrowing any exception there.
  while (!stopped_) {
    Routine::Frame awaiting;
    Routine::Frame innermost = routine_.frame_;
    while (innermost.promise().inner) awaiting = std::exchange(innermost, innermost.promise().inner);

    executing_ = true;
    innermost.resume();
    executing_ = false;

    if (!innermost.done()) {
      if (!stopped_ && !innermost.promise().inner) return Schedule(innermost.promise().wait);
    } else if (awaiting) {
      awaiting.promise().inner = {};
    } else {
      Guarded([&] { routine_.await_resume(); });
      break;
    }
  }
  Stop();
}

void RoutineRunner::Schedule(Wait wait) {
  waitKind_ = wait.kind;
  waitFrame_ = Time::FrameCount();
  dueTime_ =
      (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - Time::kTolerance;
  WaitingAt(PointOf(waitKind_)).Add(*this, place_);
}

void RoutineRunner::Unschedule() {
  if (place_.listed()) WaitingAt(PointOf(waitKind_)).Remove(place_);
}

bool RoutineRunner::IsDue() const {
  if (PointOf(waitKind_) != ResumePoint::Frame) return true;
  // A timed wait of 0 seconds still waits for a later frame.
  if (Time::FrameCount() == waitFrame_) return false;
  return waitKind_ == Wait::Kind::Frame ||
         !((waitKind_ == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) < dueTime_);
}

}  // namespace Engine
