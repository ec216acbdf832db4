// The steering rules, which turn a target point into a direction and a throttle.
#pragma once

#include <string>
#include <string_view>

#include "agents/movement/targets.h"

namespace Game::Objects {

class MoveControl : public IBehaviour {
 public:
  static constexpr std::string_view kTypeName = "MoveControl";

  void Setup(const Zamber::ProcArgs& args) override;
  // Fixes the direction, which is level, and zero for a target straight above or below.
  void Start(Agent& parent, Target& target);
  virtual void Update(Target& target) = 0;
  void Reset() override;

  std::string ToString() const override { return std::string(kTypeName); }

  // How far ahead of the target the agent counts as arrived: the argument "Range".
  float StopRange = 0;
  Vec3 Direction;
  // The share of its speed that the agent should use.
  float Throttle = 0;
  // Along the direction, so negative once the point is passed.
  float DistanceToTarget = 0;
  bool IsTargetReached = false;

 protected:
  Ref<Agent> parent_;
};

// Goes straight on, and slows to a halt over the last unit before its stop range.
class LineMover final : public MoveControl {
 public:
  void Update(Target& target) override;
};

// Shots fly by the same rule as enemies walk.
using Projectile = LineMover;

}  // namespace Game::Objects
