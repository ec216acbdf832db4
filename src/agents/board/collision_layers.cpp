/*
 * Clears the physics engine, then fills in its layers and their interactions from one fixed table
 * of pairs.
 */
#include "agents/board/collision_layers.h"

#include "agents/physics/physics_engine.h"

namespace Game {
namespace {

struct Pairing {
  const char* a;
  const char* b;
  bool touches;
};

// Beyond these, every layer touches itself and the floor.
constexpr Pairing kPairings[] = {
    {"enemy-default", "player", true},         {"enemy-flying", "player", true},
    {"enemy-attack", "player", true},          {"enemy-attack", "enemy-attack", false},
    {"player-attack", "enemy-default", true},  {"player-attack", "enemy-flying", true},
    {"player-attack", "player-attack", false},
};

}  // namespace

void SetUpCollisionLayers() {
  Physics::PhysicsEngine& physics = Physics::PhysicsEngine::Instance();
  physics.Reset();
  // A layer may stand in several rows: player-attack goes to CreateLayer four times, so that call
  // must accept a name it already has. Both layers are created before their interaction is set.
  for (const auto& [a, b, touches] : kPairings) {
    physics.CreateLayer(a);
    physics.CreateLayer(b);
    physics.SetLayerInteraction(a, b, touches);
  }
}

}  // namespace Game
