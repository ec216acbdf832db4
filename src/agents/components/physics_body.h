// An agent's presence in the physics engine. While it is on, the agent is wherever its body is.
#pragma once

#include <limits>
#include <memory>

#include "agents/components/component.h"
#include "agents/physics/physics_object.h"

namespace Game::Objects {

class PhysicsBody final : public Component, public Physics::IObjectOwner {
 public:
  explicit PhysicsBody(Agent& parent) : Component(parent, ComponentType::Body) {}
  ~PhysicsBody() override;

  // All of these are for a body that is on.
  Physics::BodyShape BodyShape() const { return object().Shape(); }
  Vec3 Position() const { return object().Position(); }
  void SetPosition(Vec3 position) { object().SetPosition(position); }
  Vec3 TargetVelocity() const { return object().TargetVelocity(); }
  void SetTargetVelocity(Vec3 velocity) { object().SetTargetVelocity(velocity); }
  float BoundingRadius() const { return object().BoundingRadius(); }
  // Half the size; a sphere's radius on every axis.
  Vec3 Extents() const;

  // These two are of the last Init, and stay after the body is off.
  // The full height: the box's size on y, or the sphere's diameter.
  float Height() const { return height_; }
  // 2 / Height, which turns a height above the floor into half heights; infinite for a flat body.
  float oneOverHalfHeight() const { return oneOverHalfHeight_; }
  // The height of the centre above the floor, in half heights: 1 at rest on it.
  float GetProportionalFloorDistance(const Physics::Box& floor) const;
  // The height of the top above the floor.
  float GetFloorDistance(const Physics::Box& floor) const;

  // The physics object when it is a T, a Box or a Sphere.
  template <class T>
  T* TryGet() const {
    return dynamic_cast<T*>(physicsObject_.get());
  }

  bool ReceiveContactEvents() const override { return Enabled(); }
  // Beginning to touch another agent's body is a Collision event.
  void OnContact(IObjectOwner* other, Physics::ContactEvent contactEvent) override;

 protected:
  void Init(const Zamber::ValueReader& reader) override;
  void Stop() override;

 private:
  Physics::PhysicsObject& object() const;

  std::shared_ptr<Physics::PhysicsObject> physicsObject_;
  float height_ = std::numeric_limits<float>::denorm_min();
  float oneOverHalfHeight_ = 0.1f;
};

// The height of a point above the top of a box.
inline float HeightAbove(const Physics::Box& floor, Vec3 point) {
  return point.y - (floor.Position().y + floor.Extents().y);
}

}  // namespace Game::Objects
