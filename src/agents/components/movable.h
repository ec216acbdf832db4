// Drives an agent's body towards a target point, and keeps the flags IsMoving and IsAtTarget.
#pragma once

#include <memory>

#include "agents/components/component.h"
#include "agents/movement/move_control.h"

namespace Game::Objects {

// Does nothing without a steering rule, a target and a body.
class Movable final : public Component {
 public:
  explicit Movable(Agent& parent) : Component(parent, ComponentType::Move) {}

  void Update();

  Vec3 TargetDirection() const { return Steering ? Steering->Direction : Vec3(0); }
  Vec3 TargetPosition() const;
  // In a straight line; 0 without a target.
  float GetDistanceToTarget() const;

  std::shared_ptr<MoveControl> Steering;
  std::shared_ptr<Target> Targeting;
  float TargetSpeed = 0;
  float CurrentSpeed = 0;
  // While there are any, they drive the body instead.
  int ActiveKnockbacks = 0;
  // Kept for whoever sets it: the speed goes by the agent's status effects instead.
  float SlowEffect = 0;

 protected:
  void Init(const Zamber::ValueReader& reader) override;
  void Start() override;
  void Stop() override;
  void Reset() override;

 private:
  bool CanMove() const;
};

}  // namespace Game::Objects
