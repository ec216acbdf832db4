// The handles through which an owner sets up a body of the physics engine and hears of its contacts.
#pragma once

#include <string>
#include <string_view>

#include "agents/physics/body_store.h"
#include "engine/core/ref.h"

namespace Game::Physics {

class PhysicsEngine;

enum class ContactEvent { Entered, Exited };

// Owners are held by Ref, so each must also be Tracked.
class IObjectOwner {
 public:
  virtual ~IObjectOwner() = default;

  virtual bool ReceiveContactEvents() const = 0;
  // `other` is none for a body that has no owner, or has been deleted.
  virtual void OnContact(IObjectOwner* other, ContactEvent contactEvent) = 0;
};

// An owner that is told where its body is after every step.
class IControlledObjectOwner : public IObjectOwner {
 public:
  virtual Vec3 GlobalPosition() const = 0;
  virtual void SetGlobalPosition(Vec3 position) = 0;
};

// A new body is immovable, of size zero, at the origin and on the default layer. Once it is no longer in the
// store, its properties throw std::logic_error instead of touching the slot's next body.
class PhysicsObject {
 public:
  PhysicsObject() = default;
  PhysicsObject(const PhysicsObject&) = delete;
  PhysicsObject& operator=(const PhysicsObject&) = delete;
  virtual ~PhysicsObject() = default;

  virtual BodyShape Shape() const = 0;
  int Index() const { return index_; }
  static int GetIndex(const PhysicsObject& physicsObject) { return physicsObject.index_; }
  // The engine gives an object its slot; an object given any other stops working (see IsInStore).
  static void SetIndex(PhysicsObject& physicsObject, int index) { physicsObject.index_ = index; }
  // Until its slot is recycled or the engine is reset.
  bool IsInStore() const;

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  // What the body steers towards, in x and z only.
  Vec3 TargetVelocity() const;
  void SetTargetVelocity(Vec3 velocity);
  float Gravity() const;
  void SetGravity(float gravity);
  // 0 is immovable.
  float Mass() const;
  void SetMass(float mass);
  float Stiffness() const;
  void SetStiffness(float stiffness);
  // A trigger reports contacts, but neither pushes nor is pushed.
  bool IsTrigger() const;
  void SetIsTrigger(bool isTrigger);
  std::string LayerName() const;
  // Creates the layer when it is new.
  void SetLayerName(std::string_view name);
  float BoundingRadius() const { return size().w; }

  bool HasContact() const { return enterLeaveCount_ > 0; }

  Ref<IObjectOwner> BodyOwner;

 protected:
  Vec4 size() const;
  void SetSize(Vec4 size);

 private:
  friend class PhysicsEngine;

  PhysicsEngine& engine() const;
  void OnContact(const PhysicsObject& other, ContactEvent contactEvent);
  void SetOwnerPosition(const Vec3& position);

  Ref<PhysicsEngine> engine_;
  int index_ = -1;
  int enterLeaveCount_ = 0;
};

class Sphere final : public PhysicsObject {
 public:
  BodyShape Shape() const override { return BodyShape::Sphere; }

  float Radius() const { return size().w; }
  void SetRadius(float radius) { SetSize({0, 0, 0, radius}); }
};

// Axis-aligned. Its bounding radius is only half the way to a corner.
class Box final : public PhysicsObject {
 public:
  BodyShape Shape() const override { return BodyShape::Box; }

  Vec3 Extents() const { return size(); }
  void SetExtents(Vec3 extents) { SetSize({extents, 0.5f * Length(extents)}); }
};

}  // namespace Game::Physics
