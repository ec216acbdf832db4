// One activation of each weapon, with its buffs and milestones, against dummies that stand still.

#include "battle/weapons/weapon_test.h"

namespace {

// Where one dummy stands and what it should have lost by the end. The lane runs towards negative
// z, so -8 is behind -5.
struct Target {
  float x;
  float z;
  // This may exceed the health: a dummy with 50 that takes a hit of 100 is expected to show 100,
  // because its health drops to -50 before it goes.
  float expectedDamage;
  // The default outlasts every volley in the table, so that only rows with a smaller value, such
  // as 50, test a kill.
  float health = 10000;
  EnemyParams traits;
};

// Fixes an enemy where it stands, so that it stays in whatever area it was put in.
constexpr float kRooted = 100;

// One row of the table: a weapon with its buffs, fired once at a set of dummies.
struct Volley {
  // This becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::string weapon;
  Buffs buffs;
  std::vector<Target> targets;
  // Level 2 switches on the weapon's first milestone. Several rows come in pairs that differ in
  // little else, to show what the milestone adds.
  int level = 1;
};

// GoogleTest finds this through the argument's namespace and prints the name in its messages in
// place of the struct's raw bytes.
void PrintTo(const Volley& volley, std::ostream* out) { *out << volley.name; }

const Volley kVolleys[] = {
    {"SlugStopsAtTheFirst", "AutoCannon", {{"DMG", 25}}, {{0, -5, 125}, {0, -8, 0}}},
    {"SlugPierces", "AutoCannon", {{"pierce", 2}}, {{0, -5, 100}, {0, -8, 100}, {0, -11, 100}, {0, -14, 0}}},
    {"AntiPierceStopsIt",
     "AutoCannon",
     {{"pierce", 2}},
     {{0, -5, 100, 10000, {.AntiPierce = true}}, {0, -8, 0}}},
    {"FanOfThree",
     "AutoCannon",
     {{"attacks", 1.5f}, {"attacks", 1}},
     {{0, -14, 100}, {2, -15, 100}, {-2, -15, 100}}},
    {"SlugSplits",
     "AutoCannon",
     {{"mini_bullets", 3}, {"mini_base_DMG", 40}, {"mini_mod_DMG", 50}},
     {{0, -5, 100}, {0, -5.01f, 3 * 40 * 1.5f}}},
    // The harmless mini takes over the ended slug's object; a blast at its position would reach the second.
    {"SlugExplodesWhereItEnded",
     "AutoCannon",
     {{"explosion_base_DMG", 50},
      {"explosion_DMG", 20},
      {"explosion_size_base", 1},
      {"explosion_size", 50},
      {"mini_bullets", 1}},
     {{0, -5, 160}, {0, -6.4f, 0}}},
    {"KillRicochets", "AutoCannon", {}, {{0, -5, 100, 50}, {3, -9, 66.7f}}, 2},
    {"NoRicochetBeforeItsMilestone", "AutoCannon", {}, {{0, -5, 100, 50}, {3, -9, 0}}},

    {"SpikePiercesByItsStat",
     "CryoBullets",
     {{"pierce", 1}},
     {{0, -5, 100}, {0, -8, 100}, {0, -11, 100}, {0, -14, 0}}},
    {"SpikeSplits",
     "CryoBullets",
     {{"pierce", -1}, {"mini_bullets", 2}, {"mini_base_DMG", 30}, {"mini_mod_DMG", 100}},
     {{0, -5, 100}, {0, -5.01f, 2 * 30 * 2}}},
    {"KillBurstsInFrost", "CryoBullets", {}, {{0, -5, 100, 50}, {1.9f, -5.3f, 50}, {-2.1f, -5, 0}}, 2},

    {"RocketBlast",
     "RocketLauncher",
     {{"explosion_dmg", 30}, {"explosion_size", 25}},
     {{0, -5, 130}, {2, -5, 130}, {0, -8, 0}}},
    {"RocketSalvoAtOneEnemy", "RocketLauncher", {{"attacks", 2}}, {{0, -5, 300}}},
    // The second stands within the blast of a rocket that ended short of the first, but not of one centred on
    // it.
    {"RocketBlastIsWhereItEnded", "RocketLauncher", {{"mini_rockets", 1}}, {{0, -5, 100}, {0, -6.8f, 0}}},
    {"MiniRocketsBurstOnce",
     "RocketLauncher",
     {{"mini_rockets", 2}, {"mini_base_DMG", 30}, {"mini_mod_DMG", 40}, {"explosion_dmg", 10}},
     {{0, -5, 110 + 2 * 30 * 1.5f}, {0, -5.01f, 110 + 2 * 30 * 1.5f}}},

    {"MortarPicksTheCrowd",
     "Mortar",
     {{"explosion_dmg", 50}},
     {{-3, -12, 0}, {3, -13, 150}, {3, -14, 150}, {0, -5, 0}}},
    {"MortarCannotReachTheWall", "Mortar", {}, {{0, -5, 0}}},
    {"MortarWithoutMinimumRange", "Mortar", {}, {{0, -5, 100}}, 2},
    {"MortarSalvoSpreads", "Mortar", {{"attacks", 1}}, {{-3, -13, 100}, {3, -13, 100}}},

    // Clouds tick at 0.5, 1 and 1.5 s, so a poison of 1.2 s lasts 2.2 s.
    {"GasBlastsTheCoreAndPoisonsAll",
     "GasLauncher",
     {{"debuff_duration", 20}, {"explosion_dmg", 50}},
     {{0, -5, 150 + 4 * 10}, {1.8f, -5, 4 * 10}, {-1.8f, -5, 4 * 10}}},
    {"GasTicksFaster", "GasLauncher", {{"debuff_duration", 15}, {"tick_rate", 100}}, {{0, -5, 100 + 8 * 10}}},
    {"GasIsResisted",
     "GasLauncher",
     {{"debuff_duration", 20}},
     {{0, -5, 70, 10000, {.ToxicResistance = 50}}}},
    {"GasIgnoresResistance",
     "GasLauncher",
     {{"debuff_duration", 20}},
     {{0, -5, 140, 10000, {.ToxicResistance = 50}}},
     2},

    {"ShrapnelShreds",
     "ShrapnelMissile",
     {{"explosion_dmg", 20}, {"Shredding_chanse", 101}, {"Shredding_dur", 1.2f}, {"Shredding_dmg", -50}},
     {{0, -5, 120 + 2 * 50}}},
    {"ScatterFieldOutreachesTheBlast",
     "ShrapnelMissile",
     {{"spawn_SF", 1}, {"SF_dur", 1.2f}, {"SF_base_dmg", 10}, {"SF_mod_dmg", 50}, {"SF_size", 50}},
     {{0, -5, 100 + 2 * 10 * 2.5f}, {2.5f, -5, 2 * 10 * 2.5f}}},
    {"NoScatterFieldBelowOne",
     "ShrapnelMissile",
     {{"spawn_SF", 0.9f}, {"SF_dur", 2}, {"SF_base_dmg", 10}},
     {{0, -5, 100}}},

    {"MineAndItsFrost", "CryoMines", {{"freeze", 10}, {"explosion_dmg", 20}}, {{0, -5, 120 + 4 * 10}}},
    {"MineWeakens", "CryoMines", {{"freeze", 10}}, {{0, -5, 100 + 4 * 12}}, 2},
    {"MineFrostbiteNeverEnds", "CryoMines", {{"freeze", 10}, {"max_hp_dmg", 2}}, {{0, -5, 140 + 4 * 200}}},
    {"MineShrapnelSparesItsOwnEnemy",
     "CryoMines",
     {{"freeze", 10}, {"shrappnels", 3}, {"shrappnel_base_dmg", 20}, {"shrappnel_mod_dmg", 50}},
     {{0, -5, 140}, {0, -5.01f, 140 + 3 * 20 * 1.5f}}},
    {"MinesIgnoreFliers", "CryoMines", {}, {{0, -5, 0, 10000, {.Flying = true}}}},

    {"WaveSweepsItsWidth",
     "ElectricWave",
     {{"knockback", -100}},
     {{0, -5, 100}, {2, -10, 100}, {0, -20, 100}, {3.5f, -10, 0}}},
    {"WiderWavesTwice",
     "ElectricWave",
     {{"knockback", -100}, {"size", 100}, {"attacks", 1}},
     {{0, -5, 200}, {0, -6, 200}, {3.5f, -10, 200}}},

    {"IonTicksForItsDuration", "IonCannon", {{"Duration", 10}}, {{0, -5, 6 * 100}}},
    {"IonFinisher",
     "IonCannon",
     {{"Duration", 10}, {"attacks", 1}, {"finisher_aoe", 1}, {"finisher_dmg", 150}},
     {{0, -5, 2 * (6 * 100 + 250)}}},

    {"TeslaJumpsOnce", "TeslaCoil", {}, {{0, -5, 600}, {0, -9, 600}, {0, -16, 0}}},
    {"TeslaChainExplodes",
     "TeslaCoil",
     {{"Bounces", 1},
      {"explode_on_hit", 1},
      {"tc_explosion_dmg", 50},
      {"explosion_dmg_mod", 100},
      {"explosion_size_base", 1}},
     {{0, -5, 700}, {0, -9, 700}, {0, -16, 700}}},
    {"TeslaKillReleasesWaves",
     "TeslaCoil",
     {{"Bounces", -1}, {"attacks", 1}, {"electric_waves", 2}, {"electric_waves_dmg", 30}},
     {{0, -5, 100, 50}, {0, -5.01f, 600 + 2 * 30}}},
};

// Every row gets a fresh fixture, and with it a new battle that holds no earlier weapon or enemy.
class WeaponDamageTest : public WeaponTest, public testing::WithParamInterface<Volley> {};

TEST_P(WeaponDamageTest, DealsItsDamage) {
  const Volley& volley = GetParam();
  // Refs, since some dummies die before the volley is over.
  std::vector<Ref<Enemy>> dummies;
  for (const Target& target : volley.targets) {
    dummies.push_back(Dummy(target.x, target.z, target.health));
    // This replaces the whole set of traits, so the knockback resistance has to be set after it or
    // would be lost.
    dummies.back()->EnemyValues = target.traits;
    dummies.back()->EnemyValues.KnockbackResistance = kRooted;
  }
  // The weapon comes last, so that the complete crowd is in place when it picks its target.
  Arm(volley.weapon, volley.buffs, volley.level);

  // Starts at zero, which is also the right result for a dummy that nothing touches.
  std::vector<float> damage(dummies.size());
  for (int frame = 0; frame < 500; ++frame) {
    RunFrames();
    for (std::size_t i = 0; i < dummies.size(); ++i) {
      // The last reading is kept once a dummy is gone. That is why the damage is noted after every
      // frame and not once at the end, when a killed dummy can no longer be asked.
      if (dummies[i]) damage[i] = DamageTo(*dummies[i]);
    }
  }
  for (std::size_t i = 0; i < dummies.size(); ++i) {
    // The tolerance leaves room for expectations rounded to one decimal, such as the ricochet's
    // 66.7.
    EXPECT_NEAR(damage[i], volley.targets[i].expectedDamage, 0.05f) << "target " << i;
  }
}

// The generator names each test after its row, so that a single volley can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponDamageTest, testing::ValuesIn(kVolleys),
                         [](const auto& info) { return info.param.name; });

}  // namespace
