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

  // The test that suits the two shapes. The step asks it of every candidate pair, most of which are apart.
  bool Solve(int i, int j) {
    const int combo = static_cast<int>(store_.shapes[i]) | static_cast<int>(store_.shapes[j]);
    // Two spheres apart, as most are, cost no call.
    if (combo == static_cast<int>(CollisionCombo::SphereSphere))
      return TriggerSphereSphere(i, j) && SolveSphereSphere(i, j);
    switch (static_cast<CollisionCombo>(combo)) {
      case CollisionCombo::SphereSphere: return SolveSphereSphere(i, j);
      case CollisionCombo::BoxBox: return SolveBoxBox(i, j);
      case CollisionCombo::SphereBox: return SolveSphereBox(i, j);
      case CollisionCombo::TriggerSphereSphere: return TriggerSphereSphere(i, j);
      case CollisionCombo::TriggerBoxBox: return TriggerBoxBox(i, j);
      case CollisionCombo::TriggerSphereBox: return TriggerSphereBox(i, j);
    }
    ReportUnknownCombo(i, j, combo);
    return false;
  }

 private:
  static void ReportUnknownCombo(int i, int j, int combo);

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

inline bool ContactSolver::TriggerSphereSphere(int i, int j) const {
  const float reach = store_.sizes[i].w + store_.sizes[j].w;
  return SqrLength(store_.currentPositions[j] - store_.currentPositions[i]) <= reach * reach;
}

}  // namespace Game::Physics
