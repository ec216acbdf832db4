// The measures that the pieces of the map agree on. The camera looks along -z, so +x is on the screen's left.
#pragma once

#include "engine/math/math.h"

namespace Content::MapLayout {

inline constexpr float kSpawnZ = -22;
inline constexpr float kSpawnHalfWidth = 3.8f;
inline constexpr float kShotHeight = 0.5f;

// The wall is the front of a bunker. The weapons fire from inside it, so their shots come out of its face.
inline constexpr float kWallFront = -0.8f;
inline constexpr float kWallBack = 0.2f;
inline constexpr float kWallHalfWidth = 5.6f;
inline constexpr float kRoofHeight = 0.8f;
inline constexpr Vec3 kDoor{0, kRoofHeight, 2.3f};
inline constexpr Vec3 kCommandPost{0, kRoofHeight, 1.1f};

}  // namespace Content::MapLayout
