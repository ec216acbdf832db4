// Trigger shapes. After each fixed step, every component on both objects hears of a contact that has begun.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/overlap.h"

inline namespace Engine {

// A collider that is disabled, deactivated or destroyed forgets its contacts and gets no further notice in
// that step, even when it is switched on again meanwhile. Its layer is its object's.
class Collider : public Component {
 public:
  virtual WorldShape shape() const = 0;
  // The world-space box around the shape.
  Bounds bounds() const { return shape().bounds(); }

  Vec3 center;  // in the object's space

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TriggerSystem;

  ListPlace place_;
  std::uint32_t life_ = 0;  // a new number each time it is switched on; 0 while it is off
};

// Its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

  WorldShape shape() const override;

  float radius;
};

// Turns and scales with its object.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : size(size) {}

  WorldShape shape() const override;

  Vec3 size;
};

namespace Triggers {

// Colliders touch only where their layers have been paired, a layer with itself included.
void SetLayersTouch(int layerA, int layerB, bool touch = true);

}  // namespace Triggers

}  // namespace Engine
