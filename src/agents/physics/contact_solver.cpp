#include "agents/physics/contact_solver.h"

#include "engine/core/log.h"

namespace Game::Physics {

void ContactSolver::ReportUnknownCombo(int i, int j, int combo) {
  Log::Error("Unknown collision combo {} {} {:04X}", i, j, combo);
}

bool ContactSolver::SolveSphereSphere(int i, int j) {
  if (!TriggerSphereSphere(i, j)) return false;

  const Vec3 offset = bodies_[i].position - bodies_[j].position;
  const float distance = Length(offset);
  if (distance > 0) Separate(i, j, offset / distance, bodies_[i].radius + bodies_[j].radius - distance);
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
  direction[axis] = bodies_[i].position[axis] >= bodies_[j].position[axis] ? 1 : -1;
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
  const auto shape = static_cast<InternalShape>(bodies_[i].shape);
  return shape == InternalShape::Sphere || shape == InternalShape::TriggerSphere;
}

Vec3 ContactSolver::Gaps(int i, int j) const {
  const auto extents = [&](int k) {
    return IsSphere(k) ? Vec3(bodies_[k].radius) : Vec3(sizes_[bodies_[k].body]);
  };
  return glm::abs(bodies_[i].position - bodies_[j].position) - extents(i) - extents(j);
}

void ContactSolver::Separate(int i, int j, const Vec3& direction, float depth) {
  const float totalWeight = bodies_[i].inverseMass + bodies_[j].inverseMass;
  const auto correction = [&](int k) {
    const float lambda = depth / (totalWeight + bodies_[k].compliance * timeStepPow2_);
    return direction * lambda * bodies_[k].inverseMass;
  };
  if (bodies_[i].inverseMass > 0) bodies_[i].position += correction(i);
  if (bodies_[j].inverseMass > 0) bodies_[j].position -= correction(j);
}

}  // namespace Game::Physics
