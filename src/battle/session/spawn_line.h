// A line segment across the lane: where enemies appear, or the wall that they walk to.
#pragma once

#include <string>

#include "engine/math/math.h"

namespace Game {

struct SpawnLine {
  SpawnLine() = default;
  constexpr SpawnLine(Vec3 start, Vec3 end) : Start(start), ToEnd(end - start) {}

  Vec3 Center() const { return NewPosition(0.5f); }
  Vec3 End() const { return Start + ToEnd; }
  Vec3 NewPosition(float rand01) const { return Start + ToEnd * rand01; }
  Vec3 ClosestTo(Vec3 pos) const;
  // Tests x alone: strictly between the two ends, each moved outwards by `margine`.
  bool IsInsideArea(Vec3 pos, float margine) const {
    return pos.x > std::min(Start.x, End().x) - margine && pos.x < std::max(Start.x, End().x) + margine;
  }
  // To the infinite line through the two ends.
  float DistanceTo(Vec3 position) const;
  std::string ToString() const;

  Vec3 Start;
  Vec3 ToEnd;
};

}  // namespace Game
