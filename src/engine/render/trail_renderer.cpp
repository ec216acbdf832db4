/*
 * Keeps a trail as world-space points that age each step and drop out from the front. With
 * emission off, the points already laid still run out.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/render_system.h"

inline namespace Engine {

void TrailRenderer::AddPosition(Vec3 position) { points_.push_back({position}); }
void TrailRenderer::Clear() { points_.clear(); }
int TrailRenderer::positionCount() const { return static_cast<int>(points_.size()); }
Vec3 TrailRenderer::positionAt(int index) const { return points_.at(index).position; }

Bounds TrailRenderer::localBounds() const {
  Bounds bounds;
  // Points stay put while the object moves, so the bounds are worked out afresh from its present
  // pose.
  for (const Point& point : points_) bounds.Encapsulate(object().ToLocal(point.position));
  return bounds;
}

void TrailRenderer::OnEnable() { WorldState<RenderSystem>().trails.Add(*this, place_); }

void TrailRenderer::OnDisable() {
  WorldState<RenderSystem>().trails.Remove(place_);
  Clear();
}

void TrailRenderer::Simulate(float seconds) {
  for (Point& point : points_) point.age += seconds;
  std::erase_if(points_, [&](const Point& point) { return point.age >= time; });
  if (!emitting) return;

  const Vec3 position = object().shownPosition();
  // Squared lengths avoid a root: at 0.2 the object must be more than 0.04 away, squared, from the
  // newest point.
  if (points_.empty() ||
      SqrLength(position - points_.back().position) > minVertexDistance * minVertexDistance) {
    AddPosition(position);
  }
}

}  // namespace Engine
