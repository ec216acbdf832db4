#include "agents/movement/targets.h"

#include "agents/board/board.h"

namespace Game::Objects {

void TargetDirection::Start(Agent& parent) {
  goalPosition_ = parent.Position() + goalDirection_ * Board::MaxProjectileRange();
}

void TargetPosition::Setup(const Zamber::ProcArgs& args) {
  const Agent* target = args.GetObject<Agent>("Target");
  targetPosition_ = target ? target->Position() : args.GetVector3("Position");
}

void TargetPosition::Start(Agent& parent) {
  goalPosition_ =
      parent.Position() + Normalized(targetPosition_ - parent.Position()) * Board::MaxProjectileRange();
}

void TargetPlayer::Start(Agent& parent) {
  parent_ = parent;
  wall_ = {parent.Board->Player->Position(), parent.Board->Player->Extents()};
}

Vec3 TargetPlayer::GetPosition() {
  const Vec3 from = parent_ ? parent_->Position() : Vec3(0);
  return {from.x, std::min(std::max(from.y, wall_.min().y), wall_.max().y), wall_.max().z};
}

void TargetAgent::Setup(const Zamber::ProcArgs& args) {
  target_ = args.GetObject<Agent>("Target");
  homing_ = args.GetBool("Homing", true);
  if (target_) agentPosition_ = target_->Position();
}

Vec3 TargetAgent::GetPosition() {
  // Forgotten for good, since the pool may hand the same agent out again as another enemy.
  if (target_ && !target_->IsActive()) target_ = nullptr;
  if (homing_ && target_) agentPosition_ = target_->Position();
  return agentPosition_;
}

}  // namespace Game::Objects
