// Drives one started routine, and the routines that it awaits, on behalf of its component.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

inline namespace Engine {

// The points of a frame at which routines go on.
enum class ResumePoint { Frame, EndOfFrame, FixedStep };

// Owns itself: it lives from Start until the routine ends or is stopped.
class RoutineRunner final : public Tracked {
 public:
  static Handle Start(Component& owner, Routine routine);
  static void ResumeDue(ResumePoint point);

  // A routine that is stopped from inside itself runs on to its next wait.
  void Stop();

 private:
  RoutineRunner(Component& owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {}

  void Resume();
  void Schedule(Wait wait);
  void Unschedule();
  bool IsDue() const;

  Component& owner_;
  Routine routine_;
  Wait::Kind waitKind_ = Wait::Kind::Frame;
  std::int64_t waitFrame_ = 0;
  double dueTime_ = 0;
  ListPlace place_;
  bool executing_ = false;
  bool stopped_ = false;
};

}  // namespace Engine
