// What each enemy's template adds to its rows in the tables: its look, its bulk, its way across the lane and
// its shot.
#pragma once

#include <optional>
#include <string_view>

#include "battle/battle_types.h"
#include "content/enemies/machines.h"

namespace Content {

// A row names just the fields in which it differs: Walker gives no scale, shot or altitude, so it
// keeps 1, none and 0. Nothing ties the collider to the scale, so a change to one calls for a look
// at the other: Walker_Elite has a scale of 1.9, and its width of 1.5 is written out by hand,
// close to 0.8 * 1.9 = 1.52.
struct EnemyKind {
  // A view, not a copy: the text must outlive the row, as the literals of the table do.
  std::string_view name;  // the type key without "Enemy."
  EnemyModel (*model)(const Livery&);
  std::uint32_t armour;                 // its colour, as 0xRRGGBB
  float scale = 1;                      // of the model
  // The height plays no part in bulk(), which adds a margin to the mean of width and depth: a Tank
  // of 1.4 by 1.8 gives 0.25 + 1.6 = 1.85.
  Vec3 size;                            // of the collider, which is centred on the line that shots fly along
  // The Scorcher leaves this empty too, but sets continuousFire.
  std::optional<ProjectileTypes> shot;  // none attacks in melee
  float zigZagAngle = 0;
  float altitude = 0;  // of the model alone
  bool hasTreads = false;
  bool continuousFire = false;

  // Read from the name, so renaming a row can change the answer. Case and underscore count:
  // "Tank_Elite" is elite, "TankElite" would not be.
  constexpr bool elite() const { return name.ends_with("_Elite"); }
  // About how far across it looks.
  constexpr float bulk() const { return 0.25f + (size.x + size.z) / 2; }
};

// An elite is a row of its own and takes nothing from its common kind: Tank_Elite repeats the
// model, armour, shot and treads of Tank, so a change meant for both has to be made twice. The
// designators must keep the order of the fields in the struct, or the table does not compile.
inline constexpr EnemyKind kEnemyKinds[] = {
    {.name = "Walker", .model = Machines::Walker, .armour = 0xd8432f, .size = {0.8f, 1, 0.7f}},
    {.name = "Runner", .model = Machines::Runner, .armour = 0xffd23a, .size = {0.6f, 1, 0.9f}},
    {.name = "Mite", .model = Machines::Mite, .armour = 0x9455e0, .size = {0.55f, 1, 0.55f}},
    {.name = "Gunner",
     .model = Machines::Gunner,
     .armour = 0x62a344,
     .size = {0.8f, 1, 0.8f},
     .shot = ProjectileTypes::RPG},
    {.name = "Drone",
     .model = Machines::Drone,
     .armour = 0x22c2b0,
     .size = {0.9f, 1, 0.9f},
     .shot = ProjectileTypes::RPG,
     .zigZagAngle = 35,
     .altitude = 1.1f},
    {.name = "Shieldbearer", .model = Machines::Shieldbearer, .armour = 0x4a82e0, .size = {1.2f, 1, 0.8f}},
    {.name = "Grenadier",
     .model = Machines::Grenadier,
     .armour = 0xff8a1f,
     .size = {0.9f, 1, 0.9f},
     .shot = ProjectileTypes::HAND_GRENADE},
    {.name = "Splitter", .model = Machines::Splitter, .armour = 0x7b42c4, .size = {1.1f, 1, 1.1f}},
    {.name = "Medic", .model = Machines::Medic, .armour = 0xf4f6fb, .size = {0.9f, 1, 0.9f}},
    {.name = "Phantom",
     .model = Machines::Phantom,
     .armour = 0x9fe3f5,
     .size = {0.7f, 1, 0.7f},
     .zigZagAngle = 45},
    {.name = "Tank",
     .model = Machines::Tank,
     .armour = 0x5f7d6e,
     .size = {1.4f, 1, 1.8f},
     .shot = ProjectileTypes::RPG,
     .hasTreads = true},
    {.name = "Scorcher",
     .model = Machines::Scorcher,
     .armour = 0x45404d,
     .size = {1, 1, 1},
     .continuousFire = true},
    {.name = "Dynamo", .model = Machines::Dynamo, .armour = 0x3b4fc4, .size = {0.9f, 1, 1}},
    {.name = "Carrier",
     .model = Machines::Carrier,
     .armour = 0xc22f62,
     .size = {1.4f, 1, 1.9f},
     .shot = ProjectileTypes::RPG,
     .altitude = 1.4f},
    {.name = "Walker_Elite",
     .model = Machines::Walker,
     .armour = 0xd8432f,
     .scale = 1.9f,
     .size = {1.5f, 1, 1.3f}},
    {.name = "Gunner_Elite",
     .model = Machines::Gunner,
     .armour = 0x62a344,
     .scale = 1.75f,
     .size = {1.5f, 1, 1.5f},
     .shot = ProjectileTypes::RPG},
    {.name = "Shieldbearer_Elite",
     .model = Machines::Shieldbearer,
     .armour = 0x4a82e0,
     .scale = 1.8f,
     .size = {2.2f, 1, 1.4f}},
    {.name = "Splitter_Elite",
     .model = Machines::Splitter,
     .armour = 0x7b42c4,
     .scale = 1.7f,
     .size = {2, 1, 2}},
    {.name = "Medic_Elite",
     .model = Machines::Medic,
     .armour = 0xf4f6fb,
     .scale = 1.75f,
     .size = {1.6f, 1, 1.6f}},
    {.name = "Carrier_Elite",
     .model = Machines::Carrier,
     .armour = 0xc22f62,
     .scale = 1.6f,
     .size = {2.3f, 1, 3},
     .shot = ProjectileTypes::RPG,
     .altitude = 1.7f},
    {.name = "Tank_Elite",
     .model = Machines::Tank,
     .armour = 0x5f7d6e,
     .scale = 1.55f,
     .size = {2.3f, 1, 3},
     .shot = ProjectileTypes::RPG,
     .hasTreads = true},
};

}  // namespace Content
