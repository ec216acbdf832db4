// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

inline namespace Engine {

// A permuted congruential generator. The standard distributions are avoided because their results differ
// between standard libraries.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0);

  std::uint32_t Next();
  // In [0, 1], both ends included.
  float Value();
  // In [min, max], both ends included.
  float Range(float min, float max);
  // In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::uint64_t state_ = 0;
};

namespace Random {

// The current world's generator for everything that the rules of the game depend on.
RandomGenerator& Shared();
// A second one for particles and other decoration, so that looks never change an outcome.
RandomGenerator& Decoration();

inline float Value() { return Shared().Value(); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline int Range(int min, int max) { return Shared().Range(min, max); }

}  // namespace Random

}  // namespace Engine
