// The weighted draw behind every random star rank.
#pragma once

#include <span>

#include "engine/core/random.h"

namespace Ostrel {

// The weights are those of the ranks from 1, out of `total`. Gives 0 when rounding leaves the draw above
// their sum.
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
