// What each enemy's template adds to its rows in the tables: its bulk, its way across the lane and its shot.
#pragma once

#include <optional>
#include <string_view>

#include "battle/battle_types.h"
#include "engine/math/math.h"

namespace Content {

struct EnemyKind {
  std::string_view name;                // the type key without "Enemy."
  Vec3 size;                            // of the collider, which is centred on the line that shots fly along
  std::optional<ProjectileTypes> shot;  // none attacks in melee
  float zigZagAngle = 0;
  float altitude = 0;  // of the model alone
  bool hasTreads = false;
  bool continuousFire = false;
};

inline constexpr EnemyKind kEnemyKinds[] = {
    {.name = "Walker", .size = {0.8f, 1, 0.7f}},
    {.name = "Runner", .size = {0.6f, 1, 0.9f}},
    {.name = "Mite", .size = {0.55f, 1, 0.55f}},
    {.name = "Gunner", .size = {0.8f, 1, 0.8f}, .shot = ProjectileTypes::RPG},
    {.name = "Drone",
     .size = {0.9f, 1, 0.9f},
     .shot = ProjectileTypes::RPG,
     .zigZagAngle = 35,
     .altitude = 1.1f},
    {.name = "Shieldbearer", .size = {1.2f, 1, 0.8f}},
    {.name = "Grenadier", .size = {0.9f, 1, 0.9f}, .shot = ProjectileTypes::HAND_GRENADE},
    {.name = "Splitter", .size = {1.1f, 1, 1.1f}},
    {.name = "Medic", .size = {0.9f, 1, 0.9f}},
    {.name = "Phantom", .size = {0.7f, 1, 0.7f}, .zigZagAngle = 45},
    {.name = "Tank", .size = {1.4f, 1, 1.8f}, .shot = ProjectileTypes::RPG, .hasTreads = true},
    {.name = "Scorcher", .size = {1, 1, 1}, .continuousFire = true},
    {.name = "Dynamo", .size = {0.9f, 1, 1}},
    {.name = "Carrier", .size = {1.4f, 1, 1.9f}, .shot = ProjectileTypes::RPG, .altitude = 1.4f},
    {.name = "Walker_Elite", .size = {1.5f, 1, 1.3f}},
    {.name = "Gunner_Elite", .size = {1.5f, 1, 1.5f}, .shot = ProjectileTypes::RPG},
    {.name = "Shieldbearer_Elite", .size = {2.2f, 1, 1.4f}},
    {.name = "Splitter_Elite", .size = {2, 1, 2}},
    {.name = "Medic_Elite", .size = {1.6f, 1, 1.6f}},
    {.name = "Carrier_Elite", .size = {2.3f, 1, 3}, .shot = ProjectileTypes::RPG, .altitude = 1.7f},
    {.name = "Tank_Elite", .size = {2.3f, 1, 3}, .shot = ProjectileTypes::RPG, .hasTreads = true},
};

}  // namespace Content
