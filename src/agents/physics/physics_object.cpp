/*
 * Passes each property of a body on to the engine's store, by way of engine(), which throws once
 * the body has lost its slot. The engine calls back into the handle while it simulates:
 * SetOwnerPosition after each step, and OnContact once the steps are done.
 */
#include "agents/physics/physics_object.h"

#include <stdexcept>

#include "agents/physics/physics_engine.h"

namespace Game::Physics {
namespace {

constexpr float kComplianceAtUnitStiffness = 5;
constexpr float kLeastStiffness = 0.00001f;

}  // namespace

// Comparing objects, not just indices, tells this body from a later one in the same slot. An index
// of -1 matches nothing, as ObjectAt gives null for it.
bool PhysicsObject::IsInStore() const { return engine_ && engine_->ObjectAt(index_) == this; }

PhysicsEngine& PhysicsObject::engine() const {
  if (!IsInStore()) throw std::logic_error("A physics object was used after it had left the engine.");
  return *engine_;
}

// The properties go through the engine's slot accessors, which the check above keeps to this body's slot.
Vec3 PhysicsObject::Position() const { return engine().Internal_GetPosition(index_); }
void PhysicsObject::SetPosition(Vec3 position) { engine().Internal_SetPosition(index_, position); }
Vec3 PhysicsObject::TargetVelocity() const { return engine().Internal_GetTargetVelocity(index_); }
void PhysicsObject::SetTargetVelocity(Vec3 velocity) {
  engine().Internal_SetTargetVelocity(index_, velocity);
}
float PhysicsObject::Gravity() const { return engine().Internal_GetGravity(index_); }
void PhysicsObject::SetGravity(float gravity) { engine().Internal_SetGravity(index_, gravity); }
void PhysicsObject::SetMass(float mass) { engine().Internal_SetMass(index_, mass); }
bool PhysicsObject::IsTrigger() const { return engine().Internal_GetIsTrigger(index_); }
void PhysicsObject::SetIsTrigger(bool isTrigger) { engine().Internal_SetIsTrigger(index_, isTrigger); }
std::string PhysicsObject::LayerName() const { return engine().Internal_GetLayerName(index_); }
Vec4 PhysicsObject::size() const { return engine().Internal_GetSize(index_); }
void PhysicsObject::SetSize(Vec4 size) { engine().Internal_SetSize(index_, size); }

// A mass of 0 or less is stored as an inverse of 0, and reads back as 0 rather than infinity.
float PhysicsObject::Mass() const {
  const float inverseMass = engine().Internal_GetInverseMass(index_);
  return inverseMass > 0 ? 1 / inverseMass : 0;
}

float PhysicsObject::Stiffness() const {
  return kComplianceAtUnitStiffness / engine().Internal_GetCompliance(index_);
}

// Stiffness 1 gives compliance 5, and 10 gives 0.5. The floor keeps the divisor positive: 0 is
// stored as about 500000 and reads back as about 0.00001.
void PhysicsObject::SetStiffness(float stiffness) {
  engine().Internal_SetCompliance(index_, kComplianceAtUnitStiffness / std::max(kLeastStiffness, stiffness));
}

void PhysicsObject::SetLayerName(std::string_view name) {
  PhysicsEngine& physics = engine();
  if (physics.Internal_GetLayerName(index_) != name)
    physics.Internal_SetLayer(index_, physics.CreateLayer(name));
}

void PhysicsObject::OnContact(const PhysicsObject& other, ContactEvent contactEvent) {
  // Counted before the owner is told, so HasContact is up to date inside the callback.
  enterLeaveCount_ = std::max(enterLeaveCount_ + (contactEvent == ContactEvent::Entered ? 1 : -1), 0);
  if (BodyOwner && BodyOwner->ReceiveContactEvents()) BodyOwner->OnContact(other.BodyOwner, contactEvent);
}

void PhysicsObject::SetOwnerPosition(const Vec3& position) {
  // Null for a body with no owner, and for an owner that only hears of contacts; both are passed
  // over.
  if (auto* owner = dynamic_cast<IControlledObjectOwner*>(BodyOwner.get()))
    owner->SetGlobalPosition(position);
}

}  // namespace Game::Physics
