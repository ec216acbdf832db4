/*
 * Draws pseudo-random numbers from a 64-bit state. Each draw advances it through Next, so the
 * order of calls decides the results.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/world.h"

inline namespace Engine {

RandomGenerator::RandomGenerator(std::uint64_t seed) {
  Next();
  state_ += seed;
  Next();
}

std::uint32_t RandomGenerator::Next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005u + 1442695040888963407u;
  // The top five bits of the old state choose the rotation, 0 to 31.
  return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomGenerator::Value() {
  constexpr float kLargest = (1 << 24) - 1;  // a float holds 24 bits exactly
  // Dividing by the largest value lets both 0 and 1 come out.
  return static_cast<float>(Next() >> 8) / kLargest;
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales the draw to the count: for Range(0, 10) a draw of 2^31 gives 5, and max never comes
  // out.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so a uniform y spreads points evenly.
  const float y = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomGenerator& Random::Shared() { return World::Current().sharedRandom; }
RandomGenerator& Random::Decoration() { return World::Current().decorationRandom; }

}  // namespace Engine
