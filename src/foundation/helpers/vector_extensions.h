// Small operations on vectors and colours.
#pragma once

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Ostrel::Utils::Vector3Extensions {

constexpr Vec3 WithX(Vec3 vector, float newX) { return {newX, vector.y, vector.z}; }
constexpr Vec3 WithY(Vec3 vector, float newY) { return {vector.x, newY, vector.z}; }
constexpr Vec3 WithZ(Vec3 vector, float newZ) { return {vector.x, vector.y, newZ}; }
constexpr Vec3 NoY(Vec3 vector) { return WithY(vector, 0); }

inline float SqrDistance(Vec3 a, Vec3 b) { return SqrLength(b - a); }
inline bool IsDistanceGreater(Vec3 a, Vec3 b, float value) { return SqrDistance(a, b) > value * value; }
inline bool IsDistanceSmaller(Vec3 a, Vec3 b, float value) { return SqrDistance(a, b) < value * value; }

// Each axis is limited by itself, so a diagonal move can be longer than `maxChange`.
inline Vec3 MoveTowards(Vec3 vector, Vec3 target, float maxChange) {
  return vector + glm::clamp(target - vector, -maxChange, maxChange);
}

// Each component is -1 or 0, never 1.
inline Vec3 Random() { return Vec3{Random::Range(-1, 1), Random::Range(-1, 1), Random::Range(-1, 1)}; }

}  // namespace Ostrel::Utils::Vector3Extensions

namespace ColorExtensions {

constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

}  // namespace ColorExtensions
