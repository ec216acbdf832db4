// A battle pays what it had earned in the moment its outcome was decided. The battle goes on for a second
// after that, and what happens in it is no longer the player's: a wall that fell just before the last kill,
// or a retreat just before it, is a defeat, and is paid as one.
#include <functional>

#include "battle/hud/hud_test.h"

using enum Ostrel::CurrencyTypes;

namespace {

class OutcomePayoutTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StageEconomy::instance()->stageEconomyInfoList.stageEconomy[0].drops = {
        .gold = 120, .exp = 40, .blueprint = 2, .material = 3, .star = 1};
  }

  // A share of the drops for the first wave, and the last one under way.
  void FightUpToTheLastWave() {
    Fight();
    before = Holdings();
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

TEST_F(OutcomePayoutTest, ALossJustBeforeTheLastKillIsPaidAsADefeat) {
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"the wall falls", [] { wall().ReduceHealth(3000, nullptr); }},
      {"a retreat",
       [&] {
         driver.Tap("/HUD/Pause");
         driver.Wait(0.3f);
         driver.Tap("Retreat");
       }},
  };
  for (const auto& [loss, lose] : losses) {
    SCOPED_TRACE(loss);
    FightUpToTheLastWave();
    lose();
    const std::vector<int> earned = Earned();
    ASSERT_NE(earned, (std::vector{120, 40, 3, 2, 1})) << "the first wave should not have paid everything";
    KillTheLastEnemyAndLeave();
    EXPECT_EQ(GainedSince(before), earned);
    EXPECT_EQ(profile().progression->GetCompletionPercent(0), 0);
    // The menus show the experience that a wave paid before the next battle.
    if (driver.WaitFor([&] { return driver.Sees("Continue"); }, 2)) driver.Tap("Continue");
    driver.Wait(1);
  }
}

}  // namespace
