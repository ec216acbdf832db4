// A ribbon that faces the camera, through the places where its object has lately been.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

inline namespace Engine {

// Runs on game time. Deactivating the object clears it.
class TrailRenderer final : public Renderer {
 public:
  // Adds a point in world space, as if the object had just been there.
  void AddPosition(Vec3 position);
  void Clear();
  int positionCount() const;
  Vec3 positionAt(int index) const;  // oldest first
  Bounds localBounds() const override;

  bool emitting = true;
  float time = 0.3f;        // how long a point stays
  float startWidth = 0.2f;  // at the object
  float endWidth = 0;
  float widthScale = 1;  // on both
  float minVertexDistance = 0.2f;
  Gradient color = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};  // by a point's age
  Blend blend = Blend::Additive;
  float jitter = 0;  // above 0 it crackles like lightning, straying this far from its points

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class EffectQuads;
  friend class RenderSystem;

  struct Point {
    Vec3 position;
    float age = 0;
  };

  void Simulate(float seconds);

  std::vector<Point> points_;  // oldest first
};

}  // namespace Engine
