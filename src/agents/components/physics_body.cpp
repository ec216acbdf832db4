/*
 * Creates a box or a sphere in the physics engine for each life of the agent and removes it again
 * at the end. The accessors go through object(), which throws when there is none. Contacts come
 * back through OnContact, and become events in the status register of the agent.
 */
#include "agents/components/physics_body.h"

#include <stdexcept>

#include "agents/agent.h"
#include "agents/physics/physics_engine.h"

namespace Game::Objects {
namespace {

constexpr float kDefaultMass = 100;

}  // namespace

PhysicsBody::~PhysicsBody() { Stop(); }

void PhysicsBody::Init(const Zamber::ValueReader& reader) {
  // Removes a body that is still there, which would otherwise stay in the engine once the pointer
  // is replaced.
  Stop();
  Physics::PhysicsEngine& physics = Physics::PhysicsEngine::Instance();
  if (EqualsIgnoreCase(reader.GetString("Shape"), "box")) {
    const Vec3 size = reader.GetVector3("Size");
    physicsObject_ = physics.Create<Physics::Box>();
    // The engine takes half sizes: a Size of (2, 4, 2) gives extents of (1, 2, 1) and a height of
    // 4.
    TryGet<Physics::Box>()->SetExtents(size * 0.5f);
    height_ = size.y;
  } else {
    const float radius = reader.GetFloat("Radius");
    physicsObject_ = physics.Create<Physics::Sphere>();
    TryGet<Physics::Sphere>()->SetRadius(radius);
    height_ = 2 * radius;
  }
  // For a height of 4 this is 0.5, so a centre 2 above the floor is at a proportional distance of
  // 1.
  oneOverHalfHeight_ = 2 / height_;

  object().BodyOwner = this;
  object().SetMass(reader.GetFloat("Mass", kDefaultMass));
  object().SetStiffness(reader.GetFloat("Stiffness", 1));
  object().SetIsTrigger(reader.GetBool("Trigger", false));
  object().SetLayerName(reader.GetString("Layer"));
  object().SetGravity(reader.GetFloat("Gravity", Physics::kDefaultGravity));
}

void PhysicsBody::Stop() {
  // An object that has already left the engine's store must not be deleted from it again, only let
  // go.
  if (physicsObject_ && physicsObject_->IsInStore())
    Physics::PhysicsEngine::Instance().Delete(*physicsObject_);
  physicsObject_ = nullptr;
}

Physics::PhysicsObject& PhysicsBody::object() const {
  if (!physicsObject_) throw std::logic_error(fmt::format("{} has no body.", Parent.ToString()));
  return *physicsObject_;
}

Vec3 PhysicsBody::Extents() const {
  const auto* box = TryGet<Physics::Box>();
  return box ? box->Extents() : Vec3(BoundingRadius());
}

float PhysicsBody::GetProportionalFloorDistance(const Physics::Box& floor) const {
  return oneOverHalfHeight_ * HeightAbove(floor, Position());
}

float PhysicsBody::GetFloorDistance(const Physics::Box& floor) const {
  // HeightAbove measures from the centre, so half the height is added to reach the top.
  return HeightAbove(floor, Position()) + 0.5f * height_;
}

void PhysicsBody::OnContact(IObjectOwner* other, Physics::ContactEvent contactEvent) {
  // The cast gives null for no owner or one that is not an agent's body, and such contacts raise
  // nothing.
  const auto* body = dynamic_cast<PhysicsBody*>(other);
  if (body && contactEvent == Physics::ContactEvent::Entered) {
    Parent.StatusRegister.TriggerEvent(Event::Collision, &body->Parent);
  }
}

}  // namespace Game::Objects
