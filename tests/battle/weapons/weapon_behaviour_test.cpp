// What the weapons do besides damage: status effects, aim and timing.

#include <set>

#include "battle/effects/lingering_manager.h"
#include "battle/effects/projectile_manager.h"
#include "battle/enemies/modifiers.h"
#include "battle/weapons/weapon_tesla_coil.h"
#include "battle/weapons/weapon_test.h"
#include "content/audio/sound_setup.h"
#include "engine/audio/audio_source.h"

namespace {

using enum ModifierTypes;
using WeaponBehaviourTest = WeaponTest;

// Each case gets a battle of its own and gathers the modifiers of one dummy over 500 frames. The
// comparison is exact, so an uninvited effect fails the case just as a missing one does.
TEST_F(WeaponBehaviourTest, StatusEffectsComeOnlyWithTheirBuffs) {
  struct Case {
    std::string weapon;
    Buffs buffs;
    ModifierMask expected;
    // Rows that leave this out run at level 1, before any milestone; the shredding field and the
    // weakening mine need level 2.
    int level = 1;
  };
  // Some rows show a buff falling short: slow_effect 50 without slow_dur gives no SLOW, and a stun
  // of 0.01 leaves no STUN where 1 does.
  const Case cases[] = {
      {"AutoCannon", {}, 0},
      {"CryoBullets", {{"slow_effect", 50}}, ModifierMaskOf(KNOCKBACK)},
      {"CryoBullets", {{"slow_dur", 1}, {"freeze", 1}}, ModifierMaskOf(KNOCKBACK, SLOW, FREEZE)},
      {"RocketLauncher", {{"stun", 0.01f}}, ModifierMaskOf(KNOCKBACK)},
      {"RocketLauncher", {{"stun", 1}}, ModifierMaskOf(KNOCKBACK, STUN)},
      {"Mortar", {{"stun", 1}}, ModifierMaskOf(KNOCKBACK, STUN)},
      {"GasLauncher", {}, ModifierMaskOf(POISONED)},
      {"GasLauncher", {{"stun_chance", 100}, {"stun_dur", 1}}, ModifierMaskOf(POISONED, STUN)},
      {"ShrapnelMissile", {{"spawn_SF", 1}, {"SF_dur", 2}}, 0},
      {"ShrapnelMissile", {{"attacks", 4}, {"spawn_SF", 1}, {"SF_dur", 2}}, ModifierMaskOf(SHREDDED), 2},
      {"CryoMines", {}, ModifierMaskOf(FREEZE, CRYO_DOT)},
      {"CryoMines", {{"max_hp_dmg", 1}}, ModifierMaskOf(FREEZE, CRYO_DOT, FROSTBITE, WEAKENED), 2},
      {"ElectricWave", {{"electrified", 1}}, ModifierMaskOf(KNOCKBACK, ELECTRIFIED)},
      {"IonCannon", {{"disrupt_chance", 100}, {"disrupt_dur", 1}}, ModifierMaskOf(DISRUPTED)},
      {"TeslaCoil", {}, ModifierMaskOf(IMMOBILIZED)},
      {"TeslaCoil", {{"electrified_dur", 1}}, ModifierMaskOf(IMMOBILIZED, ELECTRIFIED)},
  };
  for (const auto& [weapon, buffs, expected, level] : cases) {
    // Twelve units out is beyond the mortar's minimum range, so one spot serves the Mortar row and
    // the others.
    const Enemy& enemy = Dummy(0, -12);
    Arm(weapon, buffs, level);
    ModifierMask seen = 0;
    for (int frame = 0; frame < 500; ++frame) {
      RunFrames();
      // Or-ing frame by frame keeps an effect that has already run out; one reading at the end
      // would miss it.
      seen |= enemy.activeModifiers();
    }
    EXPECT_EQ(seen, expected) << weapon << " with " << buffs.size() << " buffs";
    EndBattle();
    StartUnarmedBattle();
  }
}

TEST_F(WeaponBehaviourTest, ShellLaunchersSoundTheirShotsAndTheMortarIsSilent) {
  Content::AddSoundManager(SceneObject::Create("Sound"));
  const std::pair<std::string, std::set<std::string>> cases[] = {
      {"Mortar", {}},
      {"GasLauncher", {"GasLauncherFire"}},
      {"ShrapnelMissile", {"ShrapnelMissileFire"}},
  };
  for (const auto& [weapon, expected] : cases) {
    Dummy(0, -12);
    Arm(weapon);
    std::set<std::string> heard;
    for (int frame = 0; frame < 200; ++frame) {
      RunFrames();
      for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
        // Sources are told apart by their object's name. The suffix keeps impact and other sounds
        // out, and the set absorbs a shot that is heard over many frames.
        if (source->object().name.ends_with("Fire")) heard.insert(source->object().name);
      }
    }
    EXPECT_EQ(heard, expected) << weapon;
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("SOUND")))) << weapon;
    EndBattle();
    StartUnarmedBattle();
  }
}

TEST_F(WeaponBehaviourTest, FanAlternatesSidesAndLeadsWithItsMainBullet) {
  Dummy(0, -15);
  Arm("AutoCannon", {{"attacks", 4}, {"projectile_speed", 50}});
  const auto& shots = ProjectileManager::instance().activeProjectiles();
  // The reference follows the live list, so the volley is examined in the first frame that has any
  // bullet.
  ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }));

  std::vector<float> yaws;
  // Yaw 0 points down the lane, along -z, and bullets towards +x get negative yaws: direction
  // (0.105, 0, -0.995) gives about -6.
  for (const auto& shot : shots)
    yaws.push_back(std::atan2(-shot->direction.x, -shot->direction.z) * kRadiansToDegrees);
  // Four extra attacks make five bullets. Pointwise also fixes their order: the main one first,
  // then pairs 6 degrees further out each time.
  EXPECT_THAT(yaws, testing::Pointwise(testing::FloatNear(0.01f), {0, -6, 6, -12, 12}));
  EXPECT_EQ(shots[0]->projectileType, ProjectileTypes::AUTO_CANNON);
  EXPECT_EQ(shots[1]->projectileType, ProjectileTypes::AUTO_CANNON_EXTRA);
  EXPECT_EQ(shots[0]->speed, 60);
}

TEST_F(WeaponBehaviourTest, BlastPushesOutwardsAndItsCentreOnwards) {
  const Enemy& centre = Dummy(0, -13);
  const Enemy& right = Dummy(1.5f, -13);
  // This one is not measured. It balances the right one, so that the middle dummy is the centre of
  // the crowd that the mortar aims at.
  Dummy(-1.5f, -13);
  Arm("Mortar", {{"knockback", 100}});
  RunSeconds(3);

  // A force of 3 for 0.3 s, give or take a frame.
  EXPECT_LT(Distance(centre.position(), {0, 0.5f, -13.9f}), 0.04f);
  // The push is 3 * 0.3 = 0.9 away from the blast's centre, so x goes from 1.5 to 2.4. The middle
  // dummy has no such direction and is pushed down the lane instead, from -13 to -13.9.
  EXPECT_LT(Distance(right.position(), {2.4f, 0.5f, -13}), 0.04f);
}

TEST_F(WeaponBehaviourTest, WavePassesUnderFliersWhichBulletsHit) {
  Enemy& drone = Dummy(0, -8);
  drone.object().layer = Layers::Named(EnemyManager::kFlyingLayer);
  Arm("ElectricWave");
  RunSeconds(3);
  EXPECT_EQ(DamageTo(drone), 0);

  // The drone is still unhurt here, so the 100 below is the bullet's alone.
  Arm("AutoCannon");
  RunSeconds(2);
  EXPECT_EQ(DamageTo(drone), 100);
}

TEST_F(WeaponBehaviourTest, BossPriorityTurnsTheAimButNotInsideTheMortarsMinimumRange) {
  const Enemy& near = Dummy(3, -4);
  const Enemy& far = Dummy(3, -14);
  Enemy& boss = Dummy(-3, -8);
  boss.isBoss = true;
  Arm("AutoCannon").bossPrioCurve = Curve::Constant(2);
  // Twice the damage tells the two weapons apart: 100 on a target means the cannon hit it, 200 the
  // mortar. The boss, 8 units down the lane, is too close for the mortar, which takes the far
  // dummy.
  Arm("Mortar", {{"DMG", 100}}).bossPrioCurve = Curve::Constant(2);
  RunSeconds(3);

  EXPECT_EQ(DamageTo(near), 0);
  EXPECT_EQ(DamageTo(boss), 100);
  EXPECT_EQ(DamageTo(far), 200);
}

TEST_F(WeaponBehaviourTest, IonZoneHuntsOnAndKillsLengthenItAndThePhase) {
  // Both dummies die during the test. A Ref then tests false, where a plain reference would
  // dangle.
  const Ref first = &Dummy(-2, -5, 50);
  const Ref second = &Dummy(2, -8, 50);
  // The dummies are 5 apart (4 across, 3 along), so the shrunken zone has to travel from the first
  // kill to the second.
  WeaponBase& ion = Arm("IonCannon", {{"dur_per_kill", 1.5f}, {"effect_size", -50}, {"speed", 100}});
  ASSERT_TRUE(RunUntil([&] { return !first && !second; }));

  const auto& zones = LingeringManager::instance().activeEffects();
  ASSERT_EQ(zones.size(), 1u);
  // The base duration of 2 plus two kills at 1.5 each makes 5, for the zone and for the weapon's
  // phase alike.
  EXPECT_EQ(zones[0]->maxLifeTime, 5);
  EXPECT_EQ(ion.duration, 5);
  EXPECT_EQ(ion.cooldownTimer, 0) << "the cooldown waits for the phase to end";

  RunSeconds(5);
  EXPECT_TRUE(zones.empty());
  EXPECT_GT(ion.cooldownTimer, 0);
}

TEST_F(WeaponBehaviourTest, CooldownMilestoneStacksWithOtherBuffs) {
  // The milestone's 50% and the buff's 25% add up to 75% off 1000, hence 250. Multiplied, they
  // would give 375.
  EXPECT_FLOAT_EQ(Arm("ElectricWave", {{"CD", -25}}, 2).cooldown(), 250);
  EXPECT_FLOAT_EQ(Arm("IonCannon", {}, 2).cooldown(), 500);
  EXPECT_FLOAT_EQ(Arm("IonCannon").cooldown(), 1000);
}

TEST_F(WeaponBehaviourTest, TeslaBoltsBeginAtDifferentEnemies) {
  const Enemy& front = Dummy(0, -5);
  const Enemy& back = Dummy(0, -15);
  Arm("TeslaCoil", {{"Bounces", -1}, {"attacks", 2}});
  RunSeconds(3);
  // Bounces 2 - 1 leaves each bolt a single enemy, so damage to both means that the bolts started
  // at different ones.
  EXPECT_GT(DamageTo(front), 0);
  EXPECT_EQ(DamageTo(front), DamageTo(back));
}

TEST_F(WeaponBehaviourTest, TeslaDealsAsManyTicksAsItsTemplateSays) {
  for (const auto& [ticks, damage] : {std::pair{6, 600}, {1, 100}, {0, 0}}) {
    const Enemy& struck = Dummy(0, -5);
    auto& coil = static_cast<WeaponTeslaCoil&>(Arm("TeslaCoil", {{"Bounces", -1}}));
    // The weapon has not fired yet when Arm returns, so the new tick count applies to its only
    // shot. Zero ticks must mean no damage at all.
    coil.numDmgTicks = ticks;
    RunSeconds(1.5f);
    EXPECT_EQ(DamageTo(struck), damage) << ticks << " ticks";
    EndBattle();
    StartUnarmedBattle();
  }
}

}  // namespace
