// A rounded rectangle on the screen, built from contours at chosen distances from its edge. A band from an
// opaque contour half a pixel inside to a clear one half a pixel outside is what smooths the edge.
#pragma once

#include <array>
#include <cstdint>

#include "engine/canvas/drawing/canvas_painter.h"

inline namespace Engine {

class RoundedBox {
 public:
  static constexpr float kFringe = 0.5f;

  // `rect` and `radius` are in the graphic's own space; `reach` is how many pixels contours will lie outside.
  RoundedBox(CanvasPainter& painter, const Rect& rect, float radius, float reach = 0);

  bool empty() const { return half_.x <= 0 || half_.y <= 0; }
  // Its edges are straight and lie between pixels, so they need no smoothing.
  bool crisp() const { return snapped_ && cornerPoints_ == 1; }

  // Adds the vertices of the contour that many pixels inside, and gives the first. `decorate` fills in a
  // vertex, given where in the box it lies: from (0, 0) at the bottom left to (1, 1).
  template <class F>
  std::uint32_t Contour(float inset, F&& decorate) const {
    const std::uint32_t first = painter_.vertexCount();
    const Vec2 half = glm::max(half_ - inset, 0.0f);
    const float radius = std::clamp(radius_ - inset, 0.0f, std::min(half.x, half.y));
    const Vec2 toFraction = 0.5f / half_;
    for (const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      for (std::uint32_t i = 0; i < cornerPoints_; ++i) {
        const Vec2 outward = arc_[quadrant.x == quadrant.y ? i : cornerPoints_ - 1 - i];
        const Vec2 point = quadrant * (half - radius + outward * radius);
        CanvasPainter::Vertex vertex{frame_(point), Atlas::kWhiteUv};
        decorate(vertex, point * toFraction + 0.5f);
        painter_.AddVertex(vertex);
      }
    }
    return first;
  }

  // Covers the band between two contours, and gives the second.
  std::uint32_t Band(std::uint32_t from, std::uint32_t to) const;
  void Fill(std::uint32_t contour) const;

 private:
  static constexpr int kMaxCornerPoints = 32;

  CanvasPainter& painter_;
  Affine frame_;  // from pixels around its middle to the screen
  Vec2 half_;
  float radius_ = 0;
  bool snapped_ = false;
  std::uint32_t cornerPoints_ = 1;
  std::array<Vec2, kMaxCornerPoints> arc_;  // the upper right corner's directions, from the right upwards
};

// The box around a rectangle of an upright graphic, with its edges moved to the nearest pixel boundaries.
Rect SnappedToPixels(const Affine& toScreen, const Rect& rect);

}  // namespace Engine
