/*
 * Converts rotations between Euler angles, axes, directions and quaternions, and builds matrices
 * from poses. FromEuler and ToEuler must keep to the same order of turns.
 */
#include "engine/math/math.h"

inline namespace Engine {
namespace {

// Expects an angle from atan2, so within half a turn either way: -90 degrees comes out as 270.
float WrapDegrees(float radians) {
  const float degrees = radians * kRadiansToDegrees;
  // Rounding must not turn an angle of 0 into 359.99.
  if (degrees > -1e-4f) return std::max(degrees, 0.0f);
  return degrees + 360;
}

Quat Turn(float degrees, Vec3 unitAxis) {
  return degrees == 0 ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, unitAxis);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first.
  return Turn(degrees.y, kUp) * Turn(degrees.x, kRight) * Turn(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Column 2 is where +z ends up, and `level` is the length of its horizontal part.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll are the same turn; yaw takes it.
  if (level < 1e-5f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)),
          WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : Turn(degrees, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or lies along `forward`, so another one is picked. Looking straight up or down, x
  // becomes (1, 0, 0).
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Vec3 a, Vec3 b) {
  // Adding 0 turns a dot product of -0 into +0, as atan2(0, -0) would give 180 degrees for a zero
  // vector.
  return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadiansToDegrees;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace Engine
