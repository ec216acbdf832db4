/*
 * Applies timed effects to one dummy enemy and lets the clock run, then reads what they did to its
 * health, speed, position and effect names. The fixture disables the starter weapon, so it only
 * serves as the source that the damaging effects need. Effects of one type merge into the live
 * one, while different types add up in the speed.
 */
#include "battle/enemies/modifiers.h"

#include "battle/battle_test.h"

using testing::ElementsAre;

namespace {

// Beyond the reach of the starter weapon, which the damage ticks need.
constexpr Vec3 kFarAway{0, 0.5f, -200};

class ModifierTest : public BattleTest {
 protected:
  void SetUp() override {
    StartBattle();
    weapon = weapons().weapons[0];
    weapon->SetEnabled(false);
    enemy = SpawnDummy(kFarAway, 10000);
  }

  // Counts from the spawn, so later checks in a test include the earlier losses.
  float lost() const { return enemy->maxHealth - enemy->currentHealth; }

  Ref<WeaponBase> weapon;
  Ref<Enemy> enemy;
};

TEST_F(ModifierTest, ASecondPoisonStrengthensTheFirst) {
  enemy->ApplyModifier(PoisonedModifier(weapon, 5, 10, 2, 1));
  RunSeconds(0.3f);
  PoisonedModifier second(weapon, 2, 20, 1, 0.5f);
  second.ignoreResistances = true;
  second.AddStunChanceOnTick(1, 1);
  enemy->ApplyModifier(second);

  // The longer remaining time wins, 5 - 0.3 = 4.7 against 2, and the tick timer runs on instead of
  // restarting.
  const auto& live = *enemy->GetActiveModifier<PoisonedModifier>();
  EXPECT_NEAR(live.duration, 4.7f, 0.02f);
  EXPECT_NEAR(live.tickTimer, 0.3f, 0.02f);
  // Each strength keeps its better value, whichever poison it came from, but the second one's stun
  // chance is not taken over.
  EXPECT_EQ(std::tuple(live.dotDMG, live.dmgMod, live.tickRate, live.ignoreResistances, live.stunChance),
            std::tuple(20, 2, 0.5f, true, 0));
}

TEST_F(ModifierTest, DamageTicksUntilItExpiresOrItsWeaponIsGone) {
  weapon->critRate = 0;
  enemy->EnemyValues.BallisticResistance = 50;
  enemy->ApplyModifier(ShreddedModifier(weapon, 1.1f, 10, 1, 0.25f));
  RunSeconds(2);
  // Ticks at 0.25, 0.5, 0.75 and 1 fit into 1.1 seconds, and resistance 50 halves each 10 to 5.
  EXPECT_FLOAT_EQ(lost(), 4 * 5);
  EXPECT_FALSE(enemy->HaveAnyDebuff());

  enemy->ApplyModifier(FrostbiteModifier(weapon, 0.01f, 1));
  RunSeconds(3.5f);
  // Frostbite takes 1% of the maximum 10000 each second, so three ticks take 300, which the
  // ballistic resistance does not reduce.
  EXPECT_FLOAT_EQ(lost(), 20 + 300);
  weapons().RemoveAllWeapons();
  RunSeconds(3);
  EXPECT_FLOAT_EQ(lost(), 20 + 300);
  EXPECT_TRUE(enemy->HasModifier<FrostbiteModifier>());
}

TEST_F(ModifierTest, APoisonTickMayStun) {
  PoisonedModifier poison(weapon, 0.6f, 1, 1, 0.5f);
  poison.AddStunChanceOnTick(2, 1);
  enemy->ApplyModifier(poison);
  RunSeconds(0.55f);
  EXPECT_THAT(enemy->GetStatusEffecVFXList(), ElementsAre("Debuff.Stunned", "Debuff.Poisoned"));
  RunSeconds(0.2f);
  // The tick at 0.5 stunned, and that stun outlasts the poison, which ended at 0.6.
  EXPECT_THAT(enemy->GetStatusEffecVFXList(), ElementsAre("Debuff.Stunned"));
}

TEST_F(ModifierTest, ResistanceShortensButDoesNotWeaken) {
  enemy->EnemyValues.SlowResistance = 50;
  enemy->EnemyValues.FrozenResistance = 100;
  enemy->ApplyModifier(SlowModifier(2, 0.4f));
  enemy->ApplyModifier(FreezeModifier(5));
  RunFrames();
  EXPECT_FLOAT_EQ(enemy->GetSlowEffect(), 0.6f);
  // Resistance 50 cuts the 2 seconds to 1, while the strength stayed 0.4.
  RunSeconds(1.05f);
  EXPECT_EQ(enemy->GetSlowEffect(), 1);
}

TEST_F(ModifierTest, SpeedCombinesSlowAndSprintUnlessSomethingStopsIt) {
  enemy->ApplyModifier(SprintModifier(9, 2));
  enemy->ApplyModifier(WeakenedModifier(9, 1));
  EXPECT_FALSE(enemy->HaveAnyDebuff());
  enemy->ApplyModifier(SlowModifier(9, 0.5f));
  enemy->ApplyModifier(DisruptedModifier(9));
  // 1 + 2 - 0.5; the weakening and the disruption leave speed alone.
  EXPECT_EQ(enemy->GetSlowEffect(), 2.5f);
  enemy->ApplyModifier(SlowModifier(1, 1.5f));
  // A slow takes at most the base speed of 1, so the sprint's 2 remains.
  EXPECT_EQ(enemy->GetSlowEffect(), 2);
  enemy->ApplyModifier(ImmobilizedModifier(1));
  EXPECT_EQ(enemy->GetSlowEffect(), 0);
}

TEST_F(ModifierTest, NegativeStrengthsHasteAndSoften) {
  enemy->ApplyModifier(SlowModifier(9, -0.5f));
  EXPECT_FLOAT_EQ(enemy->GetSlowEffect(), 1.5f);
  enemy->ApplyModifier(WeakenedModifier(9, -0.25f));
  EXPECT_EQ(enemy->TakeDamage(100, 1, DamageTypes::ENERGY), 75);
}

TEST_F(ModifierTest, KnockbacksMergeIntoOnePush) {
  enemy->ApplyModifier(KnockbackModifier(0.1f, -kForward, 8));
  enemy->ApplyModifier(KnockbackModifier(0.5f, kRight, 5));
  RunSeconds(1);
  // The merged push has the longer time, the higher speed and the summed direction: 0.5 * 8 = 4.
  EXPECT_LT(Distance(enemy->position(), kFarAway + Normalized(kRight - kForward) * 4.0f), 0.1f);

  const Vec3 pushedTo = enemy->position();
  enemy->ApplyModifier(KnockbackModifier(1, kForward, 8));
  // Opposite directions cancel out, so nothing moves, yet the enemy cannot walk while the push
  // lasts.
  enemy->ApplyModifier(KnockbackModifier(1, -kForward, 8));
  RunSeconds(0.5f);
  EXPECT_THAT(enemy->position(), IsNear(pushedTo));
  EXPECT_EQ(enemy->GetSlowEffect(), 0);
}

TEST_F(ModifierTest, TremblingLeavesTheEnemyWhereItWas) {
  enemy->ApplyModifier(ElectrifiedModifier(0.5f));
  RunSeconds(0.2f);
  EXPECT_NE(enemy->position(), kFarAway);
  RunSeconds(0.5f);
  EXPECT_THAT(enemy->position(), IsNear(kFarAway));
}

}  // namespace
