// A battle pays what it had earned in the moment its outcome was decided. The battle goes on for a second
// after that, and what happens in it is no longer the player's: a wall that fell just before the last kill,
// or a retreat just before it, is a defeat, and is paid as one.
#include "battle/hud/hud_test.h"

using enum Ostrel::CurrencyTypes;

namespace {

class OutcomePayoutTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StageEconomy::instance()->stageEconomyInfoList.stageEconomy[0].drops = {
        .gold = 120, .exp = 40, .blueprint = 2, .material = 3, .star = 1};
    Fight();
    before = Holdings();
    // A share of the drops for the first wave, and the last one under way.
    DefeatWave();
    PickCard();
    stage().UndefeatedWaveIndex = stage().WaveCount - 1;
  }

  // What the battle has earned so far, in the same order.
  static std::vector<int> Earned() {
    const DropManager::Drops& earned = DropManager::Instance().earnedDrops;
    const auto amount = [&](Ostrel::CurrencyTypes type) {
      const auto found = earned.find(type);
      return found == earned.end() ? 0 : found->second.amount;
    };
    return {amount(GOLD), amount(EXPERIENCE), amount(MATERIALS), amount(BLUEPRINTS), amount(STARS)};
  }

  std::vector<int> Gained() const { return GainedSince(before); }

  // Kills the last enemy within the second after the outcome, then leaves the result screen.
  void KillTheLastEnemyAndLeave() {
    driver.Wait(0.5f);
    KillOne();
    driver.Until("OK");
    driver.Wait(3);
    EXPECT_TRUE(driver.Sees("Defeat"));
    LeaveResult();
  }

  std::vector<int> before;
};

TEST_F(OutcomePayoutTest, AWallThatFallsJustBeforeTheLastKillIsPaidAsADefeat) {
  wall().ReduceHealth(3000, nullptr);
  const std::vector<int> earned = Earned();
  ASSERT_NE(earned, (std::vector{120, 40, 3, 2, 1})) << "the first wave should not have paid everything";
  KillTheLastEnemyAndLeave();
  EXPECT_EQ(Gained(), earned);
  EXPECT_EQ(profile().progression->GetCompletionPercent(0), 0);
}

TEST_F(OutcomePayoutTest, ARetreatJustBeforeTheLastKillIsPaidAsADefeat) {
  driver.Tap("/HUD/Pause");
  driver.Wait(0.3f);
  driver.Tap("Retreat");
  const std::vector<int> earned = Earned();
  KillTheLastEnemyAndLeave();
  EXPECT_EQ(Gained(), earned);
  EXPECT_EQ(profile().progression->GetCompletionPercent(0), 0);
}

}  // namespace
