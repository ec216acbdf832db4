// Which of the layers that the game's scripts use can touch which.
#pragma once

namespace Game {

// Resets the physics engine, so call it before a board is created.
void SetUpCollisionLayers();

}  // namespace Game
