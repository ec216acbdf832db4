/*
 * Plays battles by taps and waits to check when upgrade cards and boss rewards open, how many
 * picks they accept and when the battle resumes. Every kill here, a boss's too, defeats one wave
 * of the fixture's stage and so earns a deal of cards. Each card taken adds one weapon upgrade,
 * which is what cardsTaken counts.
 */
#include "battle/hud/hud_test.h"
#include "player/upgrades/ingame_upgrade_manager.h"

namespace {

constexpr const char* kDeal = "Choose an upgrade";
constexpr const char* kReward = "Elite Destroyed!";

class CardsTest : public HudTest {
 protected:
  void UnlockAutoMode() {
    // Battles count from 0, so a threshold of 2 completes battles 0 and 1.
    for (int number = 0; number < hud().upgradeWeaponsPopup->autoOptionUnlockBattle; ++number) {
      Ostrel::Exchange::Make([&] { profile().progression->CompleteStage(number, 1); });
    }
  }

  void TakeReward() {
    driver.Wait(0.5f);
    driver.Tap("Continue");
    driver.Wait(0.3f);
  }
};

TEST_F(CardsTest, ADealTakesOnePickHoweverFastTheTaps) {
  Fight();
  DefeatWave();
  EXPECT_TRUE(driver.Sees("Complete Battle 2 to Unlock Auto Mode"));
  Look("cards");
  driver.Back();
  EXPECT_TRUE(paused());

  const std::string picked = hud().upgradeCards[1]->weaponUpgrade.id;
  // No time passes between the taps on purpose: only the first may count, neither a repeat nor
  // another card.
  for (const int card : {1, 1, 0}) driver.Tap(hud().upgradeCards[card]->object());
  driver.Wait(1);
  ASSERT_EQ(cardsTaken(), 1);
  EXPECT_EQ(weapons().weaponUpgrades[0].id, picked);
  EXPECT_FALSE(paused() || driver.Sees(kDeal));
  EXPECT_EQ(hud().progressBar->currentWave->text, "2");
}

TEST_F(CardsTest, WavesDefeatedUnderOpenOrClosingCardsGetTheirOwnDeals) {
  Fight();
  KillOne();
  DefeatWave();
  driver.Tap(hud().upgradeCards[0]->object());
  // This third wave falls while the first deal's cards are still closing.
  KillOne();
  for (int deal = 2; deal <= 3; ++deal) {
    driver.Wait(1.5f);
    ASSERT_TRUE(paused() && driver.Sees(kDeal)) << deal;
    PickCard();
  }
  EXPECT_EQ(cardsTaken(), 3);
  EXPECT_FALSE(paused() || driver.Sees(kDeal));
}

TEST_F(CardsTest, EveryCardInTheSheetFitsBothShapes) {
  Fight();
  KillOne();
  // The elite opens the reward screen as well, so both shapes of card are there to be filled.
  KillOne("Enemy.Walker_Elite");
  driver.Wait(1.5f);
  for (const Ostrel::IngameUpgrade& upgrade : Ostrel::IngameUpgradeManager::instance().ingameUpgrades) {
    for (WeaponUpgradeCard* card : {hud().upgradeCards[0], hud().bossRewardScreen->upgradeCards[0]}) {
      card->Offer(upgrade.AsWeaponUpgradeChoise(), weapons());
      EXPECT_TRUE(card->iconImg->sprite && card->ownerImg->sprite) << upgrade.ID;
      EXPECT_FALSE(card->upgradeName->Overflows() || card->upgradeDescription->Overflows()) << upgrade.ID;
    }
  }
}

TEST_F(CardsTest, AutoModePicksUntilThePlayerDoes) {
  UnlockAutoMode();
  Fight();
  DefeatWave();
  driver.Tap("Auto Mode");
  // The automatic pick comes between 2.5 and 4 seconds after the tap, so the cards must still be
  // open here.
  driver.Wait(2.5f);
  Look("cards-auto");
  EXPECT_TRUE(paused());
  driver.Wait(1.5f);
  EXPECT_EQ(cardsTaken(), 1);
  EXPECT_TRUE(Ostrel::ProfileData::Load()->autoModeActive);

  DefeatWave();
  EXPECT_TRUE(hud().upgradeWeaponsPopup->autoTimerNumber->object().activeInScene());
  PickCard();
  EXPECT_FALSE(Ostrel::ProfileData::Load()->autoModeActive);
  DefeatWave();
  // Longer than the automatic pick needs, so the count would reach 3 if the mode were still on.
  driver.Wait(5);
  EXPECT_EQ(cardsTaken(), 2);
}

TEST_F(CardsTest, TheRedrawComesOnceABattleAndAutoModeWaitsForIt) {
  UnlockAutoMode();
  profile().profileData->autoModeActive = true;
  Fight();
  DefeatWave();
  // An empty offer gives the cards a text that a redraw must replace.
  for (const auto& card : hud().upgradeCards) card->Offer({}, weapons());
  EXPECT_TRUE(driver.Sees("Useless Upgrade"));

  WatchAd("Redraw");
  EXPECT_FALSE(driver.Sees("Useless Upgrade"));
  // Auto mode is on, yet the new cards are still waiting after the ad.
  EXPECT_TRUE(paused());
  PickCard();
  DefeatWave();
  EXPECT_TRUE(hud().redrawCardsButton->isDisabled());
}

TEST_F(CardsTest, EachBossPaysBeforeTheWavesCards) {
  // Certain chances make each boss pay four cards, 8 for the two.
  hud().bossRewardScreen->cardChances = {1, 1, 1, 1};
  Fight();
  KillOne("Enemy.Walker_Elite");
  KillOne("Enemy.Tank_Elite");
  driver.Wait(1.5f);
  Look("boss-reward");
  driver.Back();
  EXPECT_TRUE(paused());

  driver.Tap("Continue");
  TakeReward();
  EXPECT_EQ(cardsTaken(), 8);
  for (int deal = 0; deal < 2; ++deal) {
    driver.Wait(0.7f);
    ASSERT_TRUE(driver.Sees(kDeal) && !driver.Sees(kReward));
    PickCard();
  }
  EXPECT_FALSE(paused());
}

TEST_F(CardsTest, ARewardOverOpenCardsLeavesTheBattlePaused) {
  Fight();
  KillOne();
  KillOne("Enemy.Walker_Elite");
  TakeReward();
  // Closing the reward must not restart the clock, because the deal beneath it is still
  // unanswered.
  EXPECT_TRUE(paused() && driver.Sees(kDeal));
}

TEST_F(CardsTest, ALastBossPaysBeforeTheResult) {
  Fight();
  // Makes the next kill the winning one.
  stage().UndefeatedWaveIndex = stage().WaveCount - 1;
  KillOne("Enemy.Walker_Elite");
  driver.Wait(2);
  EXPECT_FALSE(driver.Sees("Victory!"));
  TakeReward();
  driver.Until("Victory!", 1.5f);
}

}  // namespace
