/*
 * Advances the angles of the animated axes and then writes all three, so an axis at rest holds its
 * stored angle.
 */
#include "foundation/components/rotator.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace {

// Rises from 0 to `length` and falls back: with length 10, t = 13 gives 10 - |13 - 10| = 7.
float PingPong(float t, float length) {
  return length == 0 ? 0 : length - std::abs(Repeat(t, 2 * length) - length);
}

float Advance(float angle, const Rotator::AxisSettings& axis) {
  if (!axis.pingPong) return angle + Time::RealDelta() * axis.speed;
  // The swing follows the clock and ignores `angle`; an arc of 10 runs from -5 to 5.
  return PingPong(static_cast<float>(Time::RealNow()) * axis.speed, std::abs(axis.arc)) -
         std::abs(axis.arc) / 2;
}

}  // namespace

void Rotator::GetStartRotation() {
  const Vec3 angles = object().eulerAngles();
  rotX = angles.x;
  rotY = angles.y;
  rotZ = angles.z;
}

void Rotator::OnLateFrame() {
  if (animateX) rotX = Advance(rotX, x);
  if (animateY) rotY = Advance(rotY, y);
  if (animateZ) rotZ = Advance(rotZ, z);
  object().SetEulerAngles({rotX, rotY, rotZ});
}
