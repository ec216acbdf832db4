// Exact overlap tests between the shapes of colliders, in world space.
#pragma once

#include "engine/math/math.h"

inline namespace Engine {

// A sphere is a box of no size with a radius around it.
struct WorldShape {
  Vec3 center;
  float radius = 0;
  bool isBox = false;
  Vec3 extents;
  glm::mat3 axes;

  Bounds bounds() const;
};

// Shapes that merely touch overlap.
bool Overlap(const WorldShape& a, const WorldShape& b);

}  // namespace Engine
