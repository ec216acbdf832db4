#include "app/payout_tally.h"
#include "battle/hud/hud_test.h"
#include "menus/rewards/claim_popups.h"
#include "player/save/save_file.h"
#include "support/faulty_disk.h"

using enum Ostrel::CurrencyTypes;

namespace {

// A seed under which the win's blueprints are of the weapon it unlocks.
constexpr std::uint64_t kCryoSeed = 2;

class ResultTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StageEconomy::instance()->stageEconomyInfoList.stageEconomy[0].drops = {
        .gold = 120, .exp = 40, .blueprint = 2, .material = 3, .star = 1};
    before = Holdings();
    Fight();
  }

  std::vector<int> Gained() const { return GainedSince(before); }

  static float completion() { return profile().progression->GetCompletionPercent(0); }

  // Enough experience that the win's 40 reach level 2, which unlocks the Cryo Gun.
  static void StandJustBelowLevel2() {
    profile().profileData->experience = profile().profileData->expTable.expTable.at(0) - 40;
  }

  const std::vector<int> kWinnings{120, 40, 3, 2, 1};
  std::vector<int> before;
};

TEST_F(ResultTest, AWinIsRecordedAndPaidThenTheMenusReturn) {
  wall().ReduceHealth(600, nullptr);
  stage().UndefeatedWaveIndex = stage().WaveCount - 1;
  for (const char* id :
       {"Weapon.Mortar", "Weapon.TeslaCoil", "Weapon.GasLauncher", "Weapon.ShrapnelMissile"}) {
    profile().inventory->items.push_back(
        std::make_shared<Ostrel::InventoryItem>(id, Ostrel::ItemType::WEAPON, Ostrel::LoadoutSlotType::NONE));
    weapons().EquipWeapon(id);
  }
  weapons().weapons[0]->totalDamageDone = 37500;
  weapons().weapons[1]->totalDamageDone = 62500;
  weapons().weapons[1]->upgradeCounter = 3;
  Win();
  driver.Wait(4);
  Look("victory");
  for (const char* text : {"Victory!", "37.500", "( 62.5% )", "( 0.0% )", "3/3 left"})
    EXPECT_TRUE(driver.Sees(text)) << text;
  EXPECT_FLOAT_EQ(completion(), 0.8f);
  EXPECT_EQ(Gained(), kWinnings);

  LeaveResult();
  EXPECT_EQ(Gained(), kWinnings);
  EXPECT_EQ(MainMenu::Instance()->expGainedDuringSession, 40);
  EXPECT_FALSE(hud().object().activeSelf() || paused());
}

TEST_F(ResultTest, TheWinningsAreSavedWithTheOutcomeAndOnlyCountedUpAfter) {
  Win();
  driver.Step();
  ASSERT_FALSE(driver.Sees("Victory!"));
  Restart();
  EXPECT_EQ(Gained(), kWinnings);
  EXPECT_FLOAT_EQ(completion(), 1);
}

TEST_F(ResultTest, LeavingEarlyGrantsNothingTwice) {
  Win();
  driver.Until("OK");
  EXPECT_EQ(Gained(), kWinnings);
  LeaveResult();
  driver.Wait(3);
  EXPECT_EQ(Gained(), kWinnings);
}

TEST_F(ResultTest, QuittingEarlyLosesNothing) {
  Win();
  driver.Until("Victory!");
  Restart();
  EXPECT_EQ(Gained(), kWinnings);
}

TEST_F(ResultTest, TheAdDoublesGoldMaterialsAndBlueprintsEvenWhenCutShort) {
  Win();
  driver.Until("Double");
  driver.Tap("Double");
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("2/3 left"); }, 5));
  EXPECT_TRUE(hud().battleResultScreen->AdButton->isDisabled());
  LeaveResult();
  EXPECT_EQ(Gained(), (std::vector{240, 40, 6, 4, 1}));
}

// The win reaches level 2 before the drops are drawn, so its blueprints can be of the weapon that it unlocks.
TEST_F(ResultTest, AWinThatReachesALevelCountsUpWhatWasSavedAtThatLevel) {
  StandJustBelowLevel2();
  const Tally before = HeldTally();
  Random::Shared() = RandomGenerator(kCryoSeed);
  Win();
  driver.Until("OK");
  driver.Wait(4);
  Look("level-up-victory");
  const Tally listed = Listed(*hud().battleResultScreen->dropContainer);
  EXPECT_EQ(listed.at("blueprints:weapon.cryobullets"), 2);
  Restart();
  EXPECT_EQ(ChangedSince(before), listed);
  EXPECT_EQ(profile().level(), 2);
}

// Killed after the ad and before OK, the next start shows what was paid, twice the gold, materials and
// blueprints.
TEST_F(ResultTest, AStartAfterTheAdShowsTheDoubledPayout) {
  const Tally before = HeldTally();
  Win();
  driver.Until("Double");
  driver.Tap("Double");
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("2/3 left"); }, 5));
  driver.Wait(4);
  Look("doubled-victory");
  const SceneObject& shown = *hud().battleResultScreen->dropContainer;
  // Each doubled amount in the place of the single one.
  EXPECT_THAT(ListedKinds(shown), testing::ElementsAre(GOLD, EXPERIENCE, MATERIALS, BLUEPRINTS, STARS));
  const Tally listed = Listed(shown);

  Restart();
  const Tally saved = ChangedSince(before);
  EXPECT_EQ(saved, listed);
  EXPECT_EQ(Gained(), (std::vector{240, 40, 6, 4, 1}));
  Boot();
  driver.Until("Rewards");
  driver.Wait(1);
  Look("doubled-rewards");
  EXPECT_EQ(Listed(*The<Ostrel::ClaimItemsPopup>().claimableItemsContainer), saved);
}

// The outcome's commit of the payout and the completion, with its n-th write refused. A refused journal
// leaves the battle neither paid nor recorded; a refused file leaves both to the journal, which the next
// start takes; never a part of them.
class FailedPayoutSave : public ResultTest, public testing::WithParamInterface<int> {};

TEST_P(FailedPayoutSave, LeavesTheWinWholeOrNotAtAllAfterAKill) {
  while (stage().UndefeatedWaveIndex < stage().WaveCount - 1) {
    DefeatWave();
    PickCard();
  }
  {
    FaultyDisk disk(FaultyDisk::Nth(FaultyDisk::Call::Write, GetParam()));
    KillOne();
    driver.Until("Victory!");
    ASSERT_EQ(disk.failures, 1);
  }
  const bool decided = !Ostrel::SaveStatus::instance().failing;
  EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf(testing::HasSubstr("Could not save"),
                                                         testing::HasSubstr("could not yet replace"))));

  // As a kill: the next start finds the folder as it is now, whatever the battle's end writes as the world
  // goes.
  const TemporaryFolder kept;
  std::filesystem::copy(saveFolder(), kept.path(), std::filesystem::copy_options::recursive);
  Restart();
  std::filesystem::remove_all(saveFolder());
  std::filesystem::copy(kept.path(), saveFolder(), std::filesystem::copy_options::recursive);
  Restart();
  const std::vector<int> gained = Gained();
  EXPECT_EQ(gained, decided ? kWinnings : std::vector(kWinnings.size(), 0));
  EXPECT_EQ(completion() > 0, decided);
}

INSTANTIATE_TEST_SUITE_P(EachWriteOfTheCommit, FailedPayoutSave, testing::Range(1, 6));

TEST_F(ResultTest, TheDailyCapWithholdsTheAd) {
  profile().profileData->adFrequencyCapInfoList[BattleResultScreen::AdID] = {.dailyMaxCount = 3, .count = 5};
  wall().ReduceHealth(3000, nullptr);
  driver.Until("0/3 left");
  hud().battleResultScreen->OnAdLoaded();
  EXPECT_TRUE(hud().battleResultScreen->AdButton->isDisabled());
}

// The first outcome decides the screen, the completion and the payout alike, as the records hold them.
TEST_F(ResultTest, AWinStandsWhenTheWallFallsJustAfter) {
  wall().ReduceHealth(600, nullptr);
  Win();
  wall().ReduceHealth(9999, nullptr);
  driver.Tap("/HUD/Pause");
  driver.Wait(0.3f);
  driver.Tap("Retreat");
  driver.Wait(3);
  EXPECT_TRUE(driver.Sees("Victory!"));
  Restart();
  EXPECT_EQ(Gained(), kWinnings);
  // As the wall stood when the last wave fell.
  EXPECT_FLOAT_EQ(completion(), 0.8f);
}

TEST_F(ResultTest, ADefeatStandsWhenTheLastEnemyDiesJustAfter) {
  for (const bool retreat : {false, true}) {
    SCOPED_TRACE(retreat);
    if (retreat) {
      LeaveResult();
      driver.Wait(1);
      Fight();
    }
    stage().UndefeatedWaveIndex = stage().WaveCount - 1;
    if (retreat) {
      driver.Tap("/HUD/Pause");
      driver.Wait(0.3f);
      driver.Tap("Retreat");
    } else {
      wall().ReduceHealth(3000, nullptr);
    }
    KillOne();
    driver.Wait(3);
    EXPECT_TRUE(driver.Sees("Defeat"));
    // A battle lost before its first wave pays the least gold, and nothing else.
    EXPECT_EQ(Gained(), (std::vector{(retreat ? 2 : 1) * DropManager::minGold, 0, 0, 0, 0}));
    EXPECT_EQ(completion(), 0);
  }
  Restart();
  EXPECT_EQ(Gained(), (std::vector{2 * DropManager::minGold, 0, 0, 0, 0}));
  EXPECT_EQ(completion(), 0);
}

TEST_F(ResultTest, ARetreatKeepsWhatThePauseShowedAndTheNextBattleStartsClean) {
  DefeatWave();
  PickCard();
  DropManager::Instance().earnedDrops = {{GOLD, {52}}, {EXPERIENCE, {0}}, {MATERIALS, {2}}};
  driver.Back();
  driver.Wait(1);
  Look("pause");
  EXPECT_TRUE(paused());
  EXPECT_EQ(hud().PausePopup->dropContainer->childCount(), 2);
  driver.Back();
  EXPECT_FALSE(paused() || driver.Sees("Paused"));

  driver.Tap("/HUD/Pause");
  driver.Wait(0.3f);
  driver.Tap("Retreat");
  driver.Wait(3);
  Look("defeat");
  EXPECT_TRUE(driver.Sees("Defeat") && driver.Sees("( 0.0% )"));
  LeaveResult();
  EXPECT_EQ(Gained(), (std::vector{52, 0, 2, 0, 0}));

  driver.Wait(1);
  Fight();
  EXPECT_EQ(hud().progressBar->currentWave->text, "1");
  DefeatWave();
  PickCard();
  EXPECT_EQ(cardsTaken(), 1);
}

}  // namespace
