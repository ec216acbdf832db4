#include "agents/physics/physics_object.h"

#include <stdexcept>

#include "agents/physics/physics_engine.h"

namespace Game::Physics {
namespace {

constexpr float kComplianceAtUnitStiffness = 5;
constexpr float kLeastStiffness = 0.00001f;

}  // namespace

bool PhysicsObject::IsInStore() const { return engine_ && engine_->ObjectAt(index_) == this; }

PhysicsEngine& PhysicsObject::engine() const {
  if (!IsInStore()) throw std::logic_error("A physics object was used after it had left the engine.");
  return *engine_;
}

BodyStore& PhysicsObject::store() const { return engine().store_; }

float PhysicsObject::Mass() const {
  const float inverseMass = store().inverseMasses[index_];
  return inverseMass > 0 ? 1 / inverseMass : 0;
}

float PhysicsObject::Stiffness() const { return kComplianceAtUnitStiffness / store().compliances[index_]; }

void PhysicsObject::SetStiffness(float stiffness) {
  store().compliances[index_] = kComplianceAtUnitStiffness / std::max(kLeastStiffness, stiffness);
}

void PhysicsObject::SetIsTrigger(bool isTrigger) {
  InternalShape& shape = store().shapes[index_];
  const int solid = static_cast<int>(shape) & ~kTriggerBit;
  if (shape != InternalShape::Deleted)
    shape = static_cast<InternalShape>(isTrigger ? solid | kTriggerBit : solid);
}

std::string PhysicsObject::LayerName() const {
  const int layer = store().collisionLayer.at(index_);
  return engine().layers.FindLayerName(layer).value_or("");
}

void PhysicsObject::SetLayerName(std::string_view name) {
  store().collisionLayer[index_] = engine().CreateLayer(name);
}

void PhysicsObject::SetSize(Vec4 size) { engine().SetSize(index_, size); }

void PhysicsObject::OnContact(const PhysicsObject& other, ContactEvent contactEvent) {
  enterLeaveCount_ = std::max(enterLeaveCount_ + (contactEvent == ContactEvent::Entered ? 1 : -1), 0);
  if (BodyOwner && BodyOwner->ReceiveContactEvents()) BodyOwner->OnContact(other.BodyOwner, contactEvent);
}

void PhysicsObject::SetOwnerPosition(const Vec3& position) {
  if (auto* owner = dynamic_cast<IControlledObjectOwner*>(BodyOwner.get()))
    owner->SetGlobalPosition(position);
}

}  // namespace Game::Physics
