// The narrow phase: tells whether two bodies touch, and pushes them apart unless one is a trigger.
#pragma once

#include <cstdint>
#include <span>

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

// What a sweep reads of a body for every candidate pair, copied together out of the store's lists, and laid
// out as the broad phase files the bodies. The candidates of a query then lie side by side, a bucket's worth
// at a time, where in the store each would take a cache line of its own in each of several lists.
struct alignas(32) SweepBody {
  Vec3 position;
  float radius;
  int body;                // the body's slot in the store
  std::uint16_t layerBit;  // 1 << layer, or 0 for a number that is no layer
  std::uint16_t shape;     // an InternalShape
  float inverseMass;
  float compliance;
};
static_assert(sizeof(SweepBody) == 32);

// Every test takes the places of two bodies in the sweep and answers whether they are in contact. A body
// whose position is not a number touches nothing, so it cannot spoil the others. A box's extents, which few
// pairs need, are read from the store's sizes.
class ContactSolver {
 public:
  ContactSolver(std::span<SweepBody> bodies, std::span<const Vec4> sizes, float timeStep)
      : bodies_(bodies), sizes_(sizes), timeStepPow2_(timeStep * timeStep) {}

  // The test that suits the two shapes. The step asks it of every candidate pair, most of which are apart.
  bool Solve(int i, int j) {
    const int combo = bodies_[i].shape | bodies_[j].shape;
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
    ReportUnknownCombo(bodies_[i].body, bodies_[j].body, combo);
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

  std::span<SweepBody> bodies_;
  std::span<const Vec4> sizes_;
  float timeStepPow2_;
};

inline bool ContactSolver::TriggerSphereSphere(int i, int j) const {
  const float reach = bodies_[i].radius + bodies_[j].radius;
  return SqrLength(bodies_[j].position - bodies_[i].position) <= reach * reach;
}

}  // namespace Game::Physics
