// The battlefield: the lane, the wall, the spawn line and the camera.
#pragma once

namespace Content {

// The scene "MapScene" and the material of its shadows.
void RegisterMap();

}  // namespace Content
