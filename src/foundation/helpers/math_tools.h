// Geometry of segments and lines.
#pragma once

#include "engine/core/random.h"
#include "engine/math/math.h"

namespace MathTools {

// `a` for a segment of no length.
inline Vec3 GetClosestPointOnLineSegment(Vec3 a, Vec3 b, Vec3 point) {
  const float sqrLength = SqrLength(b - a);
  if (sqrLength == 0) return a;
  const float t = glm::dot(point - a, b - a) / sqrLength;
  return t > 1 ? b : Lerp(a, b, t);
}

// To the infinite line through both points; to the first when they are too close to give a direction.
inline float DistanceToLine(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  const Vec3 direction = Normalized(linePoint2 - linePoint1);
  const Vec3 offset = point - linePoint1;
  return Length(offset - direction * glm::dot(offset, direction));
}

// A point of the box from (-x, -y, -z) to (x, y, z). The braces fix the order of the three draws.
inline Vec3 RandomVector(float x, float y, float z) {
  return Vec3{Random::Range(-x, x), Random::Range(-y, y), Random::Range(-z, z)};
}

}  // namespace MathTools
