#include "engine/physics/overlap.h"

inline namespace Engine {
namespace {

// Half the length of a box's shadow on `axis`.
float Reach(const WorldShape& box, Vec3 axis) { return glm::dot(glm::abs(axis * box.axes), box.extents); }

// Two boxes are apart exactly when a face normal, or the cross product of two edges, separates them.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  const auto separates = [&](Vec3 axis) {
    return SqrLength(axis) > 1e-8f &&
           std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

bool SphereReaches(const WorldShape& sphere, const WorldShape& other) {
  Vec3 gap = sphere.center - other.center;
  if (other.isBox) gap = glm::max(glm::abs(gap * other.axes) - other.extents, 0.0f);
  const float reach = sphere.radius + other.radius;
  return SqrLength(gap) <= reach * reach;
}

}  // namespace

Bounds WorldShape::bounds() const {
  if (!isBox) return {center, Vec3(radius)};
  return {center,
          glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z};
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
  if (a.isBox && b.isBox) return BoxesOverlap(a, b);
  return a.isBox ? SphereReaches(b, a) : SphereReaches(a, b);
}

}  // namespace Engine
