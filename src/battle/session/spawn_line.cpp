/*
 * Geometry and text for the segment, whose far end is computed from the start and an offset.
 */
#include "battle/session/spawn_line.h"

#include "foundation/helpers/math_tools.h"

namespace Game {

// Stays between the two ends, whereas DistanceTo() measures to the endless line.
Vec3 SpawnLine::ClosestTo(Vec3 pos) const {
  return MathTools::GetClosestPointOnLineSegment(Start, End(), pos);
}

float SpawnLine::DistanceTo(Vec3 position) const { return MathTools::DistanceToLine(Start, End(), position); }

std::string SpawnLine::ToString() const {
  const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
  return fmt::format("({0} <---> {1})", text(Start), text(End()));
}

}  // namespace Game
