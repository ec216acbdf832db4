/*
 * Searches the board for an enemy around the agent at each update and shows the outcome to scripts
 * as fields. The reference to the enemy is replaced by every search, while the position is a copy
 * that outlasts it.
 */
#include "agents/components/attack_targeting.h"

#include "agents/board/board.h"

namespace Game::Objects {
namespace {

const Zamber::Symbol kHasTarget = "HasTarget";
const Zamber::Symbol kTarget = "Target";
const Zamber::Symbol kTargetPosition = "TargetPosition";

}  // namespace

void AttackTargeting::Init(const Zamber::ValueReader& reader) {
  range = reader.GetFloat("Range");
  mode = reader.GetString("Mode");
}

void AttackTargeting::Update() {
  if (mode == "ClosestEnemy") {
    target_ = Parent.Board->FindClosestEnemyInRange(Parent.Position(), range);
  } else if (mode == "Random") {
    target_ = Parent.Board->FindRandomEnemyInRange(Parent.Position(), range);
  }
  if (target_) targetPosition = target_->Position();
}

// The target may have gone inactive since the last update, so holding a reference is not enough.
bool AttackTargeting::hasTarget() const { return target_ && target_->IsActive(); }

std::optional<Zamber::Value> AttackTargeting::ReadField(Zamber::FieldPath path) const {
  // What follows the first name is read from the value that the name gives.
  const Zamber::FieldPath rest = path.subspan(1);
  if (path.front() == kHasTarget) return Zamber::Value(hasTarget()).Read(rest);
  if (path.front() == kTarget) return Zamber::Value(target()).Read(rest);
  if (path.front() == kTargetPosition) return Zamber::Value(targetPosition).Read(rest);
  return std::nullopt;
}

}  // namespace Game::Objects
