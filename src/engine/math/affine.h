// A map of the plane that keeps lines straight: all that is left of a pose once depth is ignored.
#pragma once

#include "engine/math/math.h"

inline namespace Engine {

struct Affine {
  Vec2 x{1, 0};  // where the unit vectors go
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  bool operator==(const Affine&) const = default;

  static Affine Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

  Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Turn(inner.x), Turn(inner.y), (*this)(inner.origin)};
  }
  // Maps a direction.
  Vec2 Turn(Vec2 vector) const { return x * vector.x + y * vector.y; }

  float determinant() const { return x.x * y.y - x.y * y.x; }
  // Squashes the plane to a line or a point, and so has no inverse.
  bool collapsed() const { return !(std::abs(determinant()) > 1e-10f); }
  // Neither turns nor mirrors.
  bool upright() const { return x.x > 0 && y.y > 0 && std::abs(x.y) + std::abs(y.x) < 1e-4f * x.x; }
  Vec2 scale() const { return {Length(x), Length(y)}; }

  Affine Inverse() const {
    Affine inverse{Vec2(y.y, -x.y) / determinant(), Vec2(-y.x, x.x) / determinant()};
    inverse.origin = -inverse.Turn(origin);
    return inverse;
  }

  // The box around the image of a rectangle.
  Rect BoundsOf(const Rect& rect) const {
    const Vec2 center = (*this)(rect.center());
    const Vec2 reach = (glm::abs(x * rect.width()) + glm::abs(y * rect.height())) * 0.5f;
    return {center - reach, center + reach};
  }
};

}  // namespace Engine
