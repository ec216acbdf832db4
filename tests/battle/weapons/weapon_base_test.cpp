/*
 * Checks how a weapon computes damage, merges buffs, takes star bonuses and times its shots.
 * Damage is tested by calling DealDamage directly on a dummy, so no shot has to land. The last
 * test instead lets the weapon find its target and fire while time runs.
 */
#include "battle/enemies/modifiers.h"
#include "battle/weapons/weapon_test.h"
#include "player/loadouts/loadout_summary.h"

namespace {

using WeaponBaseTest = WeaponTest;

TEST_F(WeaponBaseTest, EachDamageTermAppliesOnlyWithinItsBounds) {
  struct Case {
    Buffs buffs;
    std::function<void(Enemy&)> prepare;
    float expected;
  };
  const auto at = [](float z) { return [z](Enemy& e) { e.object().SetPosition({0, 0.5f, z}); }; };
  const auto asItIs = [](Enemy&) {};
  // Each case deals 100 cryo damage, so the expected value reads as a percentage. Pairs such as
  // 7000 and 6999 mark the last value that counts and the first that does not. Equal random bounds
  // fix the roll, and a chance of 101 leaves no room for a miss. The critical hit doubles the
  // damage on top of the cryo bonus: 100 * 1.3 * 2 = 260.
  const Case cases[] = {
      {{{"dmg_cryo", 30}, {"dmg_toxic", 50}}, asItIs, 130},
      {{{"close_dmg", 30}}, at(-1.9f), 130},
      {{{"close_dmg", 30}}, at(-2), 100},
      {{{"high_hp_dmg", 30}}, [](Enemy& e) { e.currentHealth = 7000; }, 130},
      {{{"high_hp_dmg", 30}}, [](Enemy& e) { e.currentHealth = 6999; }, 100},
      {{{"early_wave_dmg", 30}}, [](Enemy& e) { e.WaveIndex = 4; }, 130},
      {{{"early_wave_dmg", 30}}, [](Enemy& e) { e.WaveIndex = 5; }, 100},
      {{{"dmg_to_debuffed", 30}}, [](Enemy& e) { e.ApplyModifier(SlowModifier(1, 0.5f)); }, 130},
      {{{"dmg_to_debuffed", 30}, {"boss_dmg", 30}}, asItIs, 100},
      {{{"boss_dmg", 30}}, [](Enemy& e) { e.isBoss = true; }, 130},
      {{{"random_dmg_min", 30}, {"random_dmg_max", 30}}, asItIs, 130},
      {{{"crit_rate", 101}, {"crit_dmg", 50}, {"dmg_cryo", 30}}, asItIs, 260},
      {{}, [](Enemy& e) { e.EnemyValues.CryoImmune = true; }, 0},
      {{{"ignore_immune_chance", 101}}, [](Enemy& e) { e.EnemyValues.CryoImmune = true; }, 100},
  };
  for (const Case& c : cases) {
    WeaponBase& weapon = Arm("AutoCannon", c.buffs);
    Enemy& enemy = Dummy(0, -10);
    c.prepare(enemy);
    const float before = enemy.currentHealth;
    weapon.DealDamage(enemy, 100, 1, DamageTypes::CRYO);
    EXPECT_NEAR(before - enemy.currentHealth, c.expected, 0.01f) << "case " << &c - cases;
    EXPECT_NEAR(weapon.TotalDamageDone(), c.expected, 1) << "case " << &c - cases;
  }
}

TEST_F(WeaponBaseTest, BuffsAddUpWhateverTheirCaseAndRoundHalvesToEven) {
  WeaponBase& weapon = Equip("AutoCannon");
  weapon.ApplyBuff({"Pierce", 1});
  weapon.ApplyBuff({"PIERCE", 1.5f});
  ASSERT_EQ(weapon.numWeaponBuffs(), 1);
  EXPECT_EQ(weapon.GetWeaponBuff(0).stat, "pierce");
  // 1 + 1.5 = 2.5 rounds down to 2, and 3.5 below rounds up to 4. The sum stays unrounded in
  // between.
  EXPECT_EQ(weapon.GetStatBuffAsInt("pIERCE"), 2);
  weapon.ApplyBuff({"pierce", 1});
  EXPECT_EQ(weapon.GetStatBuffAsInt("pierce"), 4);
}

TEST_F(WeaponBaseTest, StarsReachOnlyTheWeaponsTheyName) {
  Ostrel::LoadoutSummary summary;
  summary.entries.push_back({.rankValues = {{10, 20, 40}}, .stats = {"DMG", "Mortar.DMG", "AutoCannon.DMG"}});
  WeaponBase& mortar = Equip("Mortar");
  mortar.LoadStarBuffs(&summary);
  // Values and stats pair up by position: 10 for all weapons and 20 for the mortar apply, while
  // the cannon's 40 does not.
  EXPECT_FLOAT_EQ(mortar.damageMod, 1.3f);
}

TEST_F(WeaponBaseTest, WaitsReadyForATargetThenFiresOnceACooldown) {
  WeaponBase& weapon = Arm("AutoCannon", {{"CD", -99.9f}});
  RunSeconds(3);
  EXPECT_LE(weapon.cooldownProgress(), 0);

  const Enemy& enemy = Dummy(0, -2);
  Time::SetScale(0);
  RunSeconds(0.1f);
  EXPECT_LE(weapon.cooldownProgress(), 0) << "it must not fire during a pause";

  Time::SetScale(1);
  RunSeconds(2.5f);
  // This fits shots of 100 at 0, 1 and 2 s, with half a cooldown left at 2.5 s. The 3 s of waiting
  // stored up no extra shots.
  EXPECT_EQ(DamageTo(enemy), 300);
  EXPECT_NEAR(weapon.cooldownProgress(), 0.5f, 0.06f);
}

}  // namespace
