// The part of the physics engine that advances time.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <numeric>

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
  PlaceSweep();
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

// One sweep in index order; each correction is seen by the pairs after it. The sweep moves the bodies in its
// own copy, where the candidates of a query lie a bucket's run at a time (see SweepBody).
void PhysicsEngine::ResolveContacts() {
  CopyIntoSweep();
  ContactSolver solver(sweep_, store_.sizes, timeStepDuration_);
  std::array<std::uint32_t, InteractionLayers::kCapacity> partnersOf;
  for (int layer = 0; layer < InteractionLayers::kCapacity; ++layer)
    partnersOf[layer] = layers.InteractionRow(layer);

  for (int i = 0; i < store_.size(); ++i) {
    if (!store_.IsDynamic(i)) continue;

    const int self = placeInSweep_[i];
    const int layer = store_.collisionLayer[i];
    spatialHashTable_.Query(sweep_[self].position, Reach(store_.sizes[i]), layer, queryResult_);
    // Most candidates are apart, so each costs little more than the test that says so.
    const std::uint32_t partners = partnersOf.at(layer);
    for (const auto [begin, end] : queryResult_) {
      for (int place = begin; place < end; ++place) {
        if (place != self && (partners & sweep_[place].layerBit) && solver.Solve(self, place))
          AddToContactList(i, sweep_[place].body);
      }
    }
  }
  for (int i = 0; i < store_.size(); ++i) store_.currentPositions[i] = sweep_[placeInSweep_[i]].position;
}

// Each body goes to its place in the table that the call has built.
void PhysicsEngine::PlaceSweep() {
  const std::vector<int>& entries = spatialHashTable_.Entries();
  const std::vector<int>& large = spatialHashTable_.LargeObjects();
  const int gridCount = spatialHashTable_.GridCount();
  placeInSweep_.resize(store_.shapes.size());
  for (int place = 0; place < gridCount; ++place) placeInSweep_[entries[place]] = place;
  for (int k = 0; k < std::ssize(large); ++k) placeInSweep_[large[k]] = gridCount + k;
}

void PhysicsEngine::CopyIntoSweep() {
  // A body made since the table was built, by an owner that heard of a step, is in no bucket, and comes last.
  for (auto i = std::ssize(placeInSweep_); i < store_.size(); ++i)
    placeInSweep_.push_back(static_cast<int>(i));
  sweep_.resize(placeInSweep_.size());
  for (int i = 0; i < store_.size(); ++i) {
    const auto layer = static_cast<unsigned>(store_.collisionLayer[i]);
    sweep_[placeInSweep_[i]] = {
        .position = store_.currentPositions[i],
        .radius = store_.sizes[i].w,
        .body = i,
        .layerBit = static_cast<std::uint16_t>(layer < InteractionLayers::kCapacity ? 1u << layer : 0),
        .shape = static_cast<std::uint16_t>(store_.shapes[i]),
        .inverseMass = store_.inverseMasses[i],
        .compliance = store_.compliances[i]};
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
  SortContacts();
  contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());

  std::vector<Contact> exited, entered;
  std::ranges::set_difference(previousContacts_, contacts_, std::back_inserter(exited));
  std::ranges::set_difference(contacts_, previousContacts_, std::back_inserter(entered));
  previousContacts_.swap(contacts_);
  contacts_.clear();

  Report(exited, ContactEvent::Exited);
  Report(entered, ContactEvent::Entered);
}

// Two stable counting sorts, by the later body and then by the earlier one, sort the pairs in time that grows
// with their number; a comparison sort would stumble over every one of them.
void PhysicsEngine::SortContacts() {
  const auto byBody = [&](auto body) {
    bodyCounts_.assign(store_.shapes.size() + 1, 0);
    for (const Contact& contact : contacts_) ++bodyCounts_[body(contact) + 1];
    std::partial_sum(bodyCounts_.begin(), bodyCounts_.end(), bodyCounts_.begin());
    sortedContacts_.resize(contacts_.size());
    for (const Contact& contact : contacts_) sortedContacts_[bodyCounts_[body(contact)]++] = contact;
    contacts_.swap(sortedContacts_);
  };
  byBody([](const Contact& contact) { return contact.second; });
  byBody([](const Contact& contact) { return contact.first; });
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
