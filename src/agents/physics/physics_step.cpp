// The part of the physics engine that advances time.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "agents/physics/contact_solver.h"
#include "agents/physics/physics_engine.h"
#include "foundation/text/rounding.h"

namespace Game::Physics {

void PhysicsEngine::Simulate(double delta) {
  accumulatedTime_ += static_cast<float>(delta);
  const int steps = FloorToInt(accumulatedTime_ / timeStepDuration_);
  if (steps <= 0) return;
  accumulatedTime_ -= timeStepDuration_ * steps;

  // Once for all the steps: bodies move little against the margin that a query adds.
  spatialHashTable_.Create(store_.currentPositions, store_.sizes, store_.collisionLayer);
  for (int step = 0; step < steps; ++step) {
    Integrate();
    ResolveContacts();
    UpdateVelocities();
  }
  ProcessContactList();
  ResetDeletedObjects();
}

void PhysicsEngine::Integrate() {
  const float dt = timeStepDuration_;
  for (int i = 0; i < store_.size(); ++i) {
    if (!store_.IsDynamic(i)) continue;

    Vec3& velocity = store_.velocities[i];
    const Vec3& target = store_.targetVelocities[i];
    velocity.y -= store_.gravity[i] * dt;
    velocity.x += (target.x - velocity.x) * dt * TargetVelocityReactiveness;
    velocity.z += (target.z - velocity.z) * dt * TargetVelocityReactiveness;
    store_.previousPositions[i] = store_.currentPositions[i];
    store_.currentPositions[i] += velocity * dt;
  }
}

// One sweep in index order; each correction is seen by the pairs after it.
void PhysicsEngine::ResolveContacts() {
  ContactSolver solver(store_, timeStepDuration_);
  std::array<std::uint32_t, InteractionLayers::kCapacity> partnersOf;
  for (int layer = 0; layer < InteractionLayers::kCapacity; ++layer)
    partnersOf[layer] = layers.InteractionRow(layer);

  for (int i = 0; i < store_.size(); ++i) {
    if (!store_.IsDynamic(i)) continue;

    const int layer = store_.collisionLayer[i];
    spatialHashTable_.Query(store_.currentPositions[i], Reach(store_.sizes[i]), layer, queryResult_);
    // Most candidates are apart, so each costs little more than the test that says so.
    const std::uint32_t partners = partnersOf.at(layer);
    for (const int j : queryResult_) {
      const auto other = static_cast<unsigned>(store_.collisionLayer[j]);
      if (j != i && other < InteractionLayers::kCapacity && (partners >> other & 1) && solver.Solve(i, j))
        AddToContactList(i, j);
    }
  }
}

// The velocity follows from where the body ended up, so a contact takes away the speed that drove into it.
void PhysicsEngine::UpdateVelocities() {
  const float invDt = 1 / timeStepDuration_;
  for (int i = 0; i < store_.size(); ++i) {
    if (!store_.IsDynamic(i)) continue;

    const Vec3 position = store_.currentPositions[i];
    store_.velocities[i] = (position - store_.previousPositions[i]) * invDt;
    physicsObjects_[i]->SetOwnerPosition(position);
  }
}

void PhysicsEngine::ProcessContactList() {
  std::ranges::sort(contacts_);
  contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());

  std::vector<Contact> exited, entered;
  std::ranges::set_difference(previousContacts_, contacts_, std::back_inserter(exited));
  std::ranges::set_difference(contacts_, previousContacts_, std::back_inserter(entered));
  previousContacts_.swap(contacts_);
  contacts_.clear();

  Report(exited, ContactEvent::Exited);
  Report(entered, ContactEvent::Entered);
}

void PhysicsEngine::Report(const std::vector<Contact>& contacts, ContactEvent contactEvent) {
  for (const auto& [i, j] : contacts) {
    // An owner has reset the engine.
    if (!ObjectAt(i) || !ObjectAt(j)) return;

    const auto a = physicsObjects_[i], b = physicsObjects_[j];
    a->OnContact(*b, contactEvent);
    b->OnContact(*a, contactEvent);
  }
}

}  // namespace Game::Physics
