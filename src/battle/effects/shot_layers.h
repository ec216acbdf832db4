// The layers of shots and zones, and which enemies each of them touches.
#pragma once

#include "battle/enemies/enemy_manager.h"
#include "engine/physics/collider.h"

namespace ShotLayers {

// Touches every enemy.
inline int Everywhere() {
  const int layer = Layers::Named("Player-Projectiles");
  Triggers::SetLayersTouch(layer, Layers::Named(EnemyManager::kGroundLayer));
  Triggers::SetLayersTouch(layer, Layers::Named(EnemyManager::kFlyingLayer));
  return layer;
}

// Passes under flying enemies.
inline int Ground() {
  const int layer = Layers::Named("Player-Projectiles-Ground");
  Triggers::SetLayersTouch(layer, Layers::Named(EnemyManager::kGroundLayer));
  return layer;
}

}  // namespace ShotLayers
