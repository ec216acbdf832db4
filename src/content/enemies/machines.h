// The model of each kind of machine. Each keeps to about 350 triangles and three meshes, so that two hundred
// can be on the field at once.
#pragma once

#include "content/effects/effect_colors.h"
#include "content/enemies/enemy_model.h"

namespace Content::Machines {

inline constexpr Color kFrame = Color::Hex(0x474b63);
inline constexpr Color kMetal = Color::Hex(0x9ba3b8);
inline constexpr Color kDark = Color::Hex(0x272838);
inline constexpr Surface kEye = Glowing(Color::Hex(0xff4a3a));

// On two legs.
EnemyModel Walker(const Livery& livery);
EnemyModel Gunner(const Livery& livery);
EnemyModel Shieldbearer(const Livery& livery);
EnemyModel Grenadier(const Livery& livery);
EnemyModel Medic(const Livery& livery);
EnemyModel Scorcher(const Livery& livery);

// On more.
EnemyModel Runner(const Livery& livery);
EnemyModel Mite(const Livery& livery);
EnemyModel Splitter(const Livery& livery);

// On none.
EnemyModel Tank(const Livery& livery);
EnemyModel Dynamo(const Livery& livery);
EnemyModel Phantom(const Livery& livery);
EnemyModel Drone(const Livery& livery);
EnemyModel Carrier(const Livery& livery);

}  // namespace Content::Machines
