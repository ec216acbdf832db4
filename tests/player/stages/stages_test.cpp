/*
 * Checks what a player's stage results unlock, and what the economy and the wave sheets answer for
 * a stage number. Stage progress lives in the profile: tests alter it inside Changed, and Restart
 * shows what was kept. StageEconomy and StageSheets are asked through static calls, so the economy
 * object or the data files must be put in place first.
 */
#include "foundation/csv/sheet.h"
#include "player/player_test.h"
#include "player/stages/stage_economy.h"
#include "player/stages/stage_sheets.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using StagesTest = PlayerTest;

TEST_F(StagesTest, OnlyTheBestWinCountsAndStagesOpenInOrder) {
  PlayerProgression& progression = *profile().progression;
  int saves = 0;
  progression.onProgressionDidChange.Subscribe([&] { ++saves; });

  Changed([&] { progression.CompleteStage(0, 0.7f); });
  Changed([&] { progression.CompleteStage(0, 0.4f); });
  Changed([&] { progression.CompleteStage(2, 1); });

  EXPECT_EQ(saves, 2);
  EXPECT_EQ(progression.GetCompletionPercent(0), 0.7f);
  EXPECT_TRUE(progression.IsStageUnlocked(1));
  // Stage 1 has no win, so the full win of stage 2 does not open stage 3.
  EXPECT_FALSE(progression.IsStageUnlocked(3));
  EXPECT_EQ(progression.GetLastUnlockedStage(), 2);
  // Counts from one: stage 2 gives 3.
  EXPECT_EQ(progression.GetHighestFullyCompletedStage(), 3);
}

TEST_F(StagesTest, EachChestHasItsThresholdAndOpensOnce) {
  // The completions rise, since a lower one would not count. Chest 1 opens above 0.49 and at 0.5
  // at the latest; index 3 must stay closed even at 1.0.
  for (const auto& [completion, chests] : {std::pair{0.0001f, 0}, {0.49f, 1}, {0.5f, 2}, {1.0f, 3}}) {
    Changed([&] { profile().progression->CompleteStage(0, completion); });
    for (int chest = 0; chest <= 3; ++chest) {
      EXPECT_EQ(profile().progression->CanClaimReward(0, chest), chest < chests) << completion;
    }
  }
  Changed([&] { profile().progression->OnClaimedReward(0, 1); });
  Restart();
  Changed([&] { profile().progression->OnClaimedReward(0, 1); });

  // Only the second claim complains, which shows that the first was kept over the restart.
  EXPECT_THAT(TakeErrors(), ElementsAre("stage:0 -  reward:1 :: this reward should not be claimable!"));
}

TEST_F(StagesTest, TheEconomyFallsBackForWhatItsTextLacks) {
  SceneObject::Create("Economy").Add<StageEconomy>(
      R"({"stageEconomy":[{"stageID":4,"energyCost":8,"completionChests":[{"qf_consumable":2}],"drops":{"star":3}}]})");

  EXPECT_EQ(StageEconomy::GetEnergyCostForStage(4), 8);
  EXPECT_EQ(StageEconomy::GetDropsForStage(4).star, 3);
  EXPECT_EQ(StageEconomy::GetChestForStage(4, 0).qf_consumable, 2);
  EXPECT_EQ(StageEconomy::GetChestForStage(4, 1).material, 5);
  EXPECT_EQ(StageEconomy::GetEnergyCostForStage(5), 5);
  EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("WARNING CHEST FOR STAGE: 4 AND REWARD LEVEL: 1 NOT FOUND",
                                                   "WARNING ENERGY COST FOR STAGE: 5 NOT FOUND"));
}

TEST_F(StagesTest, LaterStagesDropRarerStars) {
  const auto near = [](std::vector<float> chances) {
    return testing::Pointwise(testing::FloatNear(1e-5f), chances);
  };

  EXPECT_THAT(StageEconomy::GetStarDropChanceForStage(4),
              near({0.66314f, 0.20747f, 0.11692f, 0.01104f, 0.00143f, 0, 0}));
  EXPECT_THAT(StageEconomy::GetStarDropChanceForStage(15),
              near({0.59557f, 0.21733f, 0.16301f, 0.01998f, 0.00411f, 0, 0}));
  // All the chance lies on index 2, so the draw is certain; star levels count from one.
  EXPECT_EQ(StageEconomy::GetStarLevelFromDropChance(std::vector<float>{0, 0, 1}), 3);
}

TEST_F(StagesTest, SheetsAreNumberedFromZeroAndAnEmptyOneIsReportedOnce) {
  for (const std::string& path : StageSheets::StageCsvs()) WriteDataFile(path, "Wave\n1\n");
  WriteDataFile("Balance/Stages/Stage-020.csv", "");

  EXPECT_EQ(StageSheets::Get(0)->Height(), 1);
  EXPECT_TRUE(StageSheets::Get(19)->IsEmpty());
  // Stage-020 is number 19, so 20 is past the end: no sheet at all, and no error either.
  EXPECT_FALSE(StageSheets::Get(20));
  EXPECT_THAT(TakeErrors(), ElementsAre("Empty or invalid stage sheet: Balance/Stages/Stage-020.csv"));
}

}  // namespace
}  // namespace Ostrel
