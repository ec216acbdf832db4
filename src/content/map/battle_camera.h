// The camera of the battlefield, and the dusk that it sees it in.
#pragma once

#include "engine/render/camera.h"

namespace Content {

// The sun stands low, to the left of the screen and a little behind the wall, so that it falls on the
// machines' faces.
inline constexpr Lighting kDusk{.keyDirection = {-0.72f, -0.5f, -0.48f},
                                .keyColor = {0.98f, 0.76f, 0.46f},
                                .skyColor = {0.5f, 0.52f, 0.68f},
                                .groundColor = {0.4f, 0.38f, 0.58f},
                                .hazeColor = Color::Hex(0xc9707a, 0.9f)};

// Whatever the window's shape, it shows the lane from the wall to the spawn line, clear of the heads-up
// display.
void AddBattleCamera(SceneObject& object);

}  // namespace Content
