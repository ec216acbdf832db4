#include "agents/movement/move_control.h"

#include <limits>

#include "agents/agent.h"

namespace Game::Objects {

void MoveControl::Setup(const Zamber::ProcArgs& args) {
  StopRange = args.GetFloat("Range", 0);
  Throttle = 0;
}

void MoveControl::Start(Agent& parent, Target& target) {
  parent_ = parent;
  const Vec3 level = (target.GetPosition() - parent.Position()) * Vec3(1, 0, 1);
  DistanceToTarget = Length(level);
  Direction = Normalized(level);
  Throttle = 1;
}

void MoveControl::Reset() {
  IsTargetReached = false;
  StopRange = Throttle = 0;
  DistanceToTarget = std::numeric_limits<float>::max();
}

void LineMover::Update(Target& target) {
  DistanceToTarget = glm::dot(Direction, target.GetPosition() - parent_->Position());
  Throttle = Clamp01(DistanceToTarget - StopRange);
  IsTargetReached = DistanceToTarget < StopRange;
}

}  // namespace Game::Objects
