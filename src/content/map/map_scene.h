// The battlefield: the lane, the wall, the spawn line and the camera.
#pragma once

namespace Content {

// The scene "MapScene", the material of its shadows, and the commander and door light that a battle adds.
void RegisterMap();

}  // namespace Content
