// The agents' position-based physics: spheres and boxes that fall, steer, push each other and report
// contacts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "agents/physics/contact_solver.h"
#include "agents/physics/physics_object.h"
#include "agents/physics/spatial_hash_table.h"
#include "engine/core/world.h"

namespace Game::Physics {

// A world has one, which all its boards share. Nothing steps it by itself, and nothing touches before Reset.
class PhysicsEngine final : public Tracked {
 public:
  // The share of the way to its target velocity that a body makes up in a second.
  static constexpr float TargetVelocityReactiveness = 10;

  static PhysicsEngine& Instance() { return WorldState<PhysicsEngine>(); }

  template <std::derived_from<PhysicsObject> T>
  std::shared_ptr<T> Create() {
    auto object = std::make_shared<T>();
    Adopt(object);
    return object;
  }
  // The slot stays taken until every body that touched this one has heard that the contact has ended.
  void Delete(PhysicsObject& physicsObject);

  // Runs the whole steps that fit into the time so far, then reports the contacts that ended, and then those
  // that began. Owners may create and delete bodies as they hear of them.
  void Simulate(double delta);
  // Drops every body and restarts the layers. The step length stays.
  void Reset();

  int CreateLayer(std::string_view layerName) { return layers.CreateLayer(layerName); }
  int GetLayer(std::string_view layerName) const { return layers.FindLayer(layerName); }
  // Both layers must exist.
  void SetLayerInteraction(std::string_view layerA, std::string_view layerB, bool enabled);
  bool GetLayerInteraction(std::string_view layerA, std::string_view layerB) const {
    return layers.Interacts(GetLayer(layerA), GetLayer(layerB));
  }

  float TimeStepsPerSecond() const { return 1 / timeStepDuration_; }
  void SetTimeStepsPerSecond(float steps) { timeStepDuration_ = 1 / steps; }
  const SpatialHashTable& spatialHashTable() const { return spatialHashTable_; }

  // The slots as the handles read and write them, by index. An index outside the store throws
  // std::out_of_range.
  Vec3 Internal_GetPosition(int index) const { return store_.currentPositions.at(index); }
  void Internal_SetPosition(int index, Vec3 position) { store_.currentPositions.at(index) = position; }
  Vec3 Internal_GetTargetVelocity(int index) const { return store_.targetVelocities.at(index); }
  void Internal_SetTargetVelocity(int index, Vec3 velocity) { store_.targetVelocities.at(index) = velocity; }
  Vec4 Internal_GetSize(int index) const { return store_.sizes.at(index); }
  // Keeps the histogram of bounding radii, and with it the cell spacing, in step.
  void Internal_SetSize(int index, Vec4 size);
  bool Internal_GetIsTrigger(int index) const {
    return static_cast<int>(store_.shapes.at(index)) & kTriggerBit;
  }
  // A deleted slot stays deleted.
  void Internal_SetIsTrigger(int index, bool isTrigger);
  InternalShape Internal_GetShape(int index) const { return store_.shapes.at(index); }
  void Internal_SetShape(int index, InternalShape shape) { store_.shapes.at(index) = shape; }
  // 0 for a stored value that is not positive.
  float Internal_GetInverseMass(int index) const {
    const float inverseMass = store_.inverseMasses.at(index);
    return inverseMass > 0 ? inverseMass : 0;
  }
  // 0 or less makes the body immovable.
  void Internal_SetMass(int index, float mass) { store_.inverseMasses.at(index) = mass > 0 ? 1 / mass : 0; }
  float Internal_GetCompliance(int index) const { return store_.compliances.at(index); }
  void Internal_SetCompliance(int index, float compliance) { store_.compliances.at(index) = compliance; }
  float Internal_GetGravity(int index) const { return store_.gravity.at(index); }
  void Internal_SetGravity(int index, float gravity) { store_.gravity.at(index) = gravity; }
  int Internal_GetLayer(int index) const { return store_.collisionLayer.at(index); }
  void Internal_SetLayer(int index, int layer) { store_.collisionLayer.at(index) = layer; }
  // Empty for a layer index that no layer has.
  std::string Internal_GetLayerName(int index) const {
    return layers.FindLayerName(Internal_GetLayer(index)).value_or("");
  }

  InteractionLayers layers;
  // A setting for hosts; the step does not go by it.
  float ContactThreashold = 0.01f;

 private:
  friend class PhysicsObject;

  // Two slots, the lower first.
  using Contact = std::pair<int, int>;

  const PhysicsObject* ObjectAt(int index) const {
    return index >= 0 && index < store_.size() ? physicsObjects_[index].get() : nullptr;
  }
  void Adopt(const std::shared_ptr<PhysicsObject>& object);
  void ResetDeletedObjects();

  void Integrate();
  void ResolveContacts();
  void PlaceSweep();
  void CopyIntoSweep();
  void UpdateVelocities();
  void AddToContactList(int i, int j) { contacts_.push_back(std::minmax(i, j)); }
  void ProcessContactList();
  void SortContacts();
  void Report(const std::vector<Contact>& contacts, ContactEvent contactEvent);

  BodyStore store_;
  std::vector<std::shared_ptr<PhysicsObject>> physicsObjects_;
  std::vector<int> deletedObjects_;
  std::vector<int> availableObjects_;

  SpatialHashTable spatialHashTable_{layers};
  Histogram histogram_{50, 0, 100};
  std::vector<SpatialHashTable::Run> queryResult_;
  std::vector<SweepBody> sweep_;   // the bodies as the current sweep moves them
  std::vector<int> placeInSweep_;  // for each body

  float timeStepDuration_ = 1.0f / 60;
  float accumulatedTime_ = 0;
  std::vector<Contact> contacts_;
  std::vector<Contact> previousContacts_;  // sorted
  std::vector<Contact> sortedContacts_;    // scratch space of the sort
  std::vector<int> bodyCounts_;            // likewise
};

}  // namespace Game::Physics
