// The narrow phase: tells whether two bodies touch, and pushes them apart unless one is a trigger.
#pragma once

#include "agents/physics/body_store.h"

namespace Game::Physics {

// The two shapes of a pair, combined bit by bit.
enum class CollisionCombo {
  SphereSphere = 1,
  BoxBox,
  SphereBox,
  TriggerSphereSphere = SphereSphere | kTriggerBit,
  TriggerBoxBox,
  TriggerSphereBox,
};

// Every test takes two slots and answers whether they are in contact. A body whose position is not a number
// touches nothing, so it cannot spoil the others.
class ContactSolver {
 public:
  ContactSolver(BodyStore& store, float timeStep) : store_(store), timeStepPow2_(timeStep * timeStep) {}

  // The test that suits the two shapes.
  bool Solve(int i, int j);

 private:
  bool SolveSphereSphere(int i, int j);
  bool SolveSphereBox(int i, int j);
  bool SolveBoxBox(int i, int j);
  bool TriggerSphereSphere(int i, int j) const;
  bool TriggerSphereBox(int i, int j) const;
  bool TriggerBoxBox(int i, int j) const;

  bool IsSphere(int i) const;
  // The gap on each axis, negative where they overlap. Against a box, a sphere counts as the cube around it.
  Vec3 Gaps(int i, int j) const;
  // Moves i along the unit `direction` and j against it, the lighter one further.
  void Separate(int i, int j, const Vec3& direction, float depth);

  BodyStore& store_;
  float timeStepPow2_;
};

}  // namespace Game::Physics
