#include "agents/physics/contact_solver.h"

#include "engine/core/log.h"

namespace Game::Physics {

void ContactSolver::ReportUnknownCombo(int i, int j, int combo) {
  Log::Error("Unknown collision combo {} {} {:04X}", i, j, combo);
}

bool ContactSolver::SolveSphereSphere(int i, int j) {
  if (!TriggerSphereSphere(i, j)) return false;

  const Vec3 offset = store_.currentPositions[i] - store_.currentPositions[j];
  const float distance = Length(offset);
  if (distance > 0) Separate(i, j, offset / distance, store_.sizes[i].w + store_.sizes[j].w - distance);
  return true;
}

// The sphere comes first, so that it is the one to go the positive way when the two centres are level.
bool ContactSolver::SolveSphereBox(int i, int j) {
  return IsSphere(j) ? SolveBoxBox(j, i) : SolveBoxBox(i, j);
}

bool ContactSolver::SolveBoxBox(int i, int j) {
  // As TriggerBoxBox.
  const Vec3 gaps = Gaps(i, j);
  if (!(gaps.x < 0 && gaps.y < 0 && gaps.z < 0)) return false;

  // Out along the axis of least overlap; of equals, the later.
  const int axis = gaps.x > gaps.y && gaps.x > gaps.z ? 0 : gaps.y > gaps.z ? 1 : 2;
  Vec3 direction(0);
  direction[axis] = store_.currentPositions[i][axis] >= store_.currentPositions[j][axis] ? 1 : -1;
  Separate(i, j, direction, -gaps[axis]);
  return true;
}

bool ContactSolver::TriggerSphereBox(int i, int j) const {
  const Vec3 gaps = IsSphere(j) ? Gaps(j, i) : Gaps(i, j);
  return gaps.x <= 0 && gaps.y <= 0 && gaps.z <= 0;
}

bool ContactSolver::TriggerBoxBox(int i, int j) const {
  const Vec3 gaps = Gaps(i, j);
  return gaps.x < 0 && gaps.y < 0 && gaps.z < 0;
}

bool ContactSolver::IsSphere(int i) const {
  return store_.shapes[i] == InternalShape::Sphere || store_.shapes[i] == InternalShape::TriggerSphere;
}

Vec3 ContactSolver::Gaps(int i, int j) const {
  const auto extents = [&](int k) { return IsSphere(k) ? Vec3(store_.sizes[k].w) : Vec3(store_.sizes[k]); };
  return glm::abs(store_.currentPositions[i] - store_.currentPositions[j]) - extents(i) - extents(j);
}

void ContactSolver::Separate(int i, int j, const Vec3& direction, float depth) {
  const float totalWeight = store_.inverseMasses[i] + store_.inverseMasses[j];
  const auto correction = [&](int k) {
    const float lambda = depth / (totalWeight + store_.compliances[k] * timeStepPow2_);
    return direction * lambda * store_.inverseMasses[k];
  };
  if (store_.inverseMasses[i] > 0) store_.currentPositions[i] += correction(i);
  if (store_.inverseMasses[j] > 0) store_.currentPositions[j] -= correction(j);
}

}  // namespace Game::Physics
