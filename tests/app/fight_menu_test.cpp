// The fight page: its carousel, chests and popups, and the two ways to fight.
#include "app/main_menu_test.h"
#include "app/payout_tally.h"
#include "menus/intel/enemy_icon.h"
#include "menus/rewards/claim_popups.h"
#include "menus/rewards/level_up_popup.h"
#include "player/stages/stage_economy.h"
#include "player/stages/stage_sheets.h"

namespace {

using testing::ElementsAre;
using enum Ostrel::CurrencyTypes;

class FightMenuTest : public MainMenuTest {
 protected:
  // Gets there by spending the difference, so it can only lower the stamina: with 50 held and 5
  // asked for, 45 are spent.
  static void LeaveStamina(int amount) {
    Ostrel::Exchange::Make([&] { Profile().wallet->Spend(Held(STAMINA) - amount, STAMINA); });
  }
};

TEST_F(FightMenuTest, OpensOnTheNextStageAndStaysCentredInAResizedWindow) {
  // Stages count from 0, so with three won the next is stage 3. With all of them won there is no
  // next one, and the last index is selected.
  for (const auto& [won, selected] :
       {std::pair{3, 3}, {StageSheets::numStages, StageSheets::numStages - 1}}) {
    SaveReturningProfile(won);
    Boot();
    EXPECT_EQ(Fight().GetSelectedStage(), selected);
    EXPECT_LT(Card(selected).distanceFromCenter(), 0.1f);

    // The width changes while the page is up, with no new boot: the card must move to the new
    // middle, 900 / 2 = 450.
    world().platform.screenWidth = 900;
    driver.Wait(0.05f);
    EXPECT_NEAR(Card(selected).object().position().x, 450, 0.1f);
  }
}

TEST_F(FightMenuTest, ADragSelectsAStageAndALockedOneSaysWhy) {
  SaveReturningProfile();
  Boot();
  // One swipe goes from stage 1, where this profile opens, to stage 2, which is locked as long as
  // stage 1 is not won.
  Swipe(1);
  EXPECT_EQ(Fight().GetSelectedStage(), 2);
  EXPECT_LT(Card(2).distanceFromCenter(), 0.1f);
  Look("fight-locked");
  Press("Fight");
  EXPECT_TRUE(driver.Sees("You need to complete the previous Battle first"));
  EXPECT_EQ(Held(STAMINA), 50);

  Swipe(-1);
  EXPECT_EQ(Fight().GetSelectedStage(), 1);
  EXPECT_FALSE(Fight().EnterStageButton->isDisabled());
}

TEST_F(FightMenuTest, AFingerThatOnlyCrossesTheCardsLeavesThePageAlone) {
  SaveReturningProfile();
  Boot();
  const Vec2 screen(Screen::Width(), Screen::Height());
  // The finger moves a fifth of the width sideways but almost the whole height, so this must not
  // count as a swipe to another stage.
  driver.Drag(screen * Vec2(0.4f, 0.99f), screen * Vec2(0.6f, 0.01f));
  EXPECT_FALSE(Fight().EnterStageButton->isDisabled());
  EXPECT_LT(Card(1).distanceFromCenter(), 0.1f);
}

TEST_F(FightMenuTest, ADoubleTapPaysAndStartsOnceAndAFailedStartIsRefunded) {
  SaveReturningProfile();
  Boot();
  std::vector<int> started;
  // Stands in for the start of the battle and reports failure by returning false. The check inside
  // it proves that the cost is already paid when the session starts, so the 50 found afterwards
  // can only come from a refund.
  Fight().startSession = [&](int stage, float) {
    started.push_back(stage);
    EXPECT_EQ(Held(STAMINA), 50 - StageEconomy::GetEnergyCostForStage(stage));
    return false;
  };
  // Both calls come with no frame between them, before the page can show any reaction to the
  // first.
  Fight().OnFightButtonPressed();
  Fight().OnFightButtonPressed();
  driver.Wait(1.5f);
  EXPECT_THAT(started, ElementsAre(1));
  EXPECT_EQ(Held(STAMINA), 50);

  // A failed start must not leave the page stuck: the next press tries stage 1 again.
  Press("Fight");
  driver.Wait(0.5f);
  EXPECT_THAT(started, ElementsAre(1, 1));
}

TEST_F(FightMenuTest, TooLittleStaminaOffersARefillAndSpendsNothing) {
  // Quick Fight stays disabled until a stage is completed in full, so stage 0 is completed here to
  // have both buttons answer the presses below.
  Ostrel::Exchange::Make([&] { SaveReturningProfile().progression->CompleteStage(0, 1); });
  Boot();
  const int cost = StageEconomy::GetEnergyCostForStage(1);
  const int coupons = Held(QF_CONSUMABLE);
  LeaveStamina(cost);
  EXPECT_FALSE(Fight().EnterStageButton->isDisabled());

  // The limit is exact: stamina equal to the cost keeps the button enabled, and one less leads to
  // the refill from either button.
  LeaveStamina(cost - 1);
  for (const char* button : {"Fight", "Quick Fight"}) {
    Press(button);
    EXPECT_TRUE(driver.Sees("Stamina Refill")) << button;
    driver.Back();
  }
  EXPECT_EQ(Held(STAMINA), cost - 1);
  EXPECT_EQ(Held(QF_CONSUMABLE), coupons);
}

TEST_F(FightMenuTest, QuickFightGrantsTheDropsAndBackDoesNotLoseTheLevelUp) {
  SaveReturningProfile(3);
  Boot();
  EXPECT_TRUE(Fight().QuickFightButton->isDisabled());
  // Three won stages alone leave Quick Fight disabled; completing stage 1 in full enables it. The
  // payout checked below is then that of stage 1, not of the selected stage 3. Just one coupon is
  // left, so this fight uses up the last.
  Ostrel::Exchange::Make([&] {
    Profile().progression->CompleteStage(1, 1);
    Profile().wallet->Spend(Held(QF_CONSUMABLE) - 1, QF_CONSUMABLE);
  });
  Look("fight");
  const int gold = Held(GOLD);
  const auto items = Profile().inventory->items.size();
  const StageEconomy::Drop drop = StageEconomy::GetDropsForStage(1);

  Press("Quick Fight");
  Look("claim");
  EXPECT_THAT(ListedCurrencies(), ElementsAre(GOLD, MATERIALS, BLUEPRINTS));
  EXPECT_EQ(Held(GOLD), gold + drop.gold);
  EXPECT_EQ(Held(STAMINA), 50 - StageEconomy::GetEnergyCostForStage(1));
  EXPECT_EQ(Profile().profileData->experience, drop.exp);
  EXPECT_GT(Profile().inventory->items.size(), items + 1) << "a star, and the weapon of level 2";

  // Back closes the claim popup without its button. The level-up popup waits behind it and must
  // still appear, which Until checks by waiting for its button.
  driver.Back();
  driver.Until("Continue");
  Press("Continue");
  EXPECT_TRUE(Fight().QuickFightButton->isDisabled());
  EXPECT_EQ(Fight().qfCouponDeck->state(), "BuyMore");
  Look("fight-no-coupons");
}

// A quick fight pays as a won battle does, at the level that its experience reaches: its blueprints can be of
// the weapon that the level unlocks, and its popup lists what was saved.
TEST_F(FightMenuTest, AQuickFightPaysAtTheLevelItReachesAndListsWhatWasSaved) {
  // Which weapon the blueprints are for is drawn at random, so no single seed has to pay the new
  // one. It is enough that one of the four does.
  int paidTheNewWeapon = 0;
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Ostrel::PlayerProfile& profile = SaveReturningProfile(1);
    // Starting from no experience, this one fight is to reach level 2, which is checked after the
    // restart.
    profile.profileData->experience = 0;
    Ostrel::Exchange::Make([&] { profile.progression->CompleteStage(1, 1); });
    Ostrel::Exchange::Make([&] { profile.wallet->GainCurrency(1, QF_CONSUMABLE); });
    Ostrel::Exchange::Make([&] { profile.Save(); });
    Boot();
    const Tally before = HeldTally();
    // Seeded after the boot and right before the press, so that nothing drawn while the game
    // started can shift the drops.
    Random::Shared() = RandomGenerator(seed);
    Press("Quick Fight");
    const Tally listed = Listed(*The<Ostrel::ClaimItemsPopup>().claimableItemsContainer);
    paidTheNewWeapon += listed.contains("blueprints:weapon.cryobullets");

    // Claim was never pressed. The new world reads the profile from the save folder, so the payout
    // must have been saved by the time the popup listed it.
    Restart();
    BringUpAnalytics();
    Tally saved = ChangedSince(before);
    EXPECT_EQ(Profile().level(), 2);
    // The popup lists only what was gained, while the tally also holds what the fight cost. The
    // coupon must be down by exactly one, and both costs are taken out before the two are
    // compared.
    EXPECT_EQ(saved.extract(Ostrel::Currency::TypeToID(QF_CONSUMABLE)).mapped(), -1);
    saved.erase(Ostrel::Currency::TypeToID(STAMINA));
    EXPECT_EQ(saved, listed);
  }
  EXPECT_GT(paidTheNewWeapon, 0);
}

TEST_F(FightMenuTest, AnEarnedChestPaysOnceAndAnotherShowsItsContents) {
  // Half of stage 0 earns the chests at 0 and 1 but not the one at 2, which the test uses as the
  // unearned one.
  Ostrel::Exchange::Make([&] { SaveReturningProfile(0).progression->CompleteStage(0, 0.5f); });
  Boot();
  Swipe(-1);
  const int platinum = Held(PLATINUM);
  Press(Card(0).Rewards[1]->object());
  EXPECT_THAT(ListedCurrencies(), ElementsAre(GOLD, PLATINUM, MATERIALS, BLUEPRINTS));
  Press("Claim");
  // A chest already claimed opens no popup, and the platinum below is counted once despite the two
  // presses.
  Press(Card(0).Rewards[1]->object());
  EXPECT_EQ(OpenPopups(), 0);
  EXPECT_EQ(Held(PLATINUM), platinum + StageEconomy::GetChestForStage(0, 1).platinum);

  Press(Card(0).Rewards[2]->object());
  Look("chest-preview");
  EXPECT_THAT(ListedCurrencies(), ElementsAre(GOLD, MATERIALS, BLUEPRINTS, PLATINUM, QF_CONSUMABLE));
  EXPECT_FALSE(Profile().progression->HasClaimedReward(0, 2));

  // The tap that closes the preview goes on to the chest under it.
  Press(Card(0).Rewards[0]->object());
  // One popup, not two: the same tap closed the preview and opened the earned chest, which counts
  // as claimed at once, before Claim is pressed.
  EXPECT_EQ(OpenPopups(), 1);
  EXPECT_TRUE(Profile().progression->HasClaimedReward(0, 0));
}

TEST_F(FightMenuTest, StageInfoListsEachEnemyOnceAndNoElites) {
  // The sheets count from 1 and the cards from 0, so Stage-002 belongs to Card(1). Enemy.Mite
  // comes in two waves and must be listed once, and the elite not at all. Only wave 2 fills in the
  // multipliers, 15 for health and 10 for damage, which the popup shows as percentages.
  WriteDataFile("Balance/Stages/Stage-002.csv",
                "WaveNumber,StartTime,Duration,Name,Count,Seed,HealthMultiplier,DamageMultiplier\n"
                "1,2,7,Enemy.Mite,5,0,,\n2,9,7,Enemy.Walker,3,0,15,10\n"
                "3,19,7,Enemy.Walker_Elite,1,0,,\n3,20,7,Enemy.Mite,5,0,,\n");
  SaveReturningProfile();
  Boot();
  Press(Card(1).infoButton->object());
  EXPECT_TRUE(driver.Sees("Enemy Attack + 10%"));
  EXPECT_TRUE(driver.Sees("Enemy HP + 15%"));
  std::vector<std::string> enemies;
  for (const auto* icon : Scenes::FindAll<Ostrel::EnemyIcon>()) enemies.push_back(icon->enemyID);
  EXPECT_THAT(enemies, ElementsAre("Enemy.Mite", "Enemy.Walker"));
  EXPECT_THAT(ListedCurrencies(), ElementsAre(GOLD, MATERIALS, BLUEPRINTS, STARS));
}

TEST_F(FightMenuTest, TheLastStagesInfoFitsItsPopup) {
  SaveReturningProfile(StageSheets::numStages - 1, 20);
  Boot();
  Press(Card(StageSheets::numStages - 1).infoButton->object());
  Look("stage-info");
  // The icon of the stars is the last one listed. Tapping it opens the description with their
  // odds, whose fit is then checked on top of the popup.
  Press(Scenes::FindAll<CurrencyIconUniversal>().back()->object());
  EXPECT_TRUE(driver.Sees("Common Star: 59.56%"));
  Look("stage-info-stars");
}

TEST_F(FightMenuTest, TheDeveloperPanelIsForDebugBuildsOnly) {
  constexpr const char* kToggle = "/MainMenu/Screen/Pages/Fight/Developer/Toggle";
  SaveReturningProfile();
  Boot();
  EXPECT_FALSE(Scenes::FindObject(kToggle));

  // Launch instead of Boot, since the flag has to be set before the menu is built, and Boot
  // returns only once the loading screen has gone. The wait takes the place of the one in Boot.
  Launch();
  world().platform.isDebugBuild = true;
  driver.Wait(4);
  Press(kToggle);
  Press("Win 100%");
  EXPECT_TRUE(Card(1).Rewards[2]->claimable);
  Press("Grants");
  Look("developer");
  Press("Ion Cannon");
  EXPECT_EQ(Profile().wallet->GetAmount(BLUEPRINTS, "Weapon.IonCannon"), 200);
}

}  // namespace
