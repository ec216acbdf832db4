// The weighted draw behind every random star rank.
#pragma once

#include <span>

#include "engine/core/random.h"

namespace Ostrel {

// The weights begin with rank 1 and sum to `total`. Gives 0 when rounding leaves the draw above them.
inline int RollStarRank(std::span<const float> weights, float total) {
  const float draw = Random::Value() * total;
  float sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    sum += weights[i];
    if (sum >= draw) return i + 1;
  }
  return 0;
}

}  // namespace Ostrel
