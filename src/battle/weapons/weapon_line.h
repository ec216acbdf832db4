// The segment behind the wall from which all weapons fire.
#pragma once

#include "engine/core/random.h"
#include "foundation/helpers/math_tools.h"

struct WeaponLine {
  Vec3 Center() const { return (start + end) / 2.0f; }
  // Anywhere with a range of 1; within the middle 60 % with 0.8.
  Vec3 Random(float range) const { return start + (end - start) * Engine::Random::Range(1 - range, range); }
  Vec3 ClosestTo(Vec3 pos) const { return MathTools::GetClosestPointOnLineSegment(start, end, pos); }

  Vec3 start{0};
  Vec3 end{0};
};
