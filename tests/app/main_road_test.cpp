// A new player's first minutes, by taps alone.
#include "app/main_menu_test.h"
#include "battle/hud/hud_controller.h"

namespace {

class MainRoadTest : public MainMenuTest {
 protected:
  // Takes the first card of every deal and every boss's reward. Gives the number of cards picked.
  int PlayUntilTheResult() {
    const HUDController& hud = *HUDController::instance();
    const auto shown = [](const auto& screen) { return screen->object().activeInScene(); };
    int picks = 0;
    // Gives up after 600 rounds, so that a battle that never ends cannot hang the test. A round
    // lasts one second, or two when a card is picked.
    for (int second = 0; second < 600 && !shown(hud.battleResultScreen); ++second) {
      if (shown(hud.upgradeWeaponsPopup)) {
        // Lets the dealt cards come to rest before the tap.
        driver.Wait(1);
        driver.Tap(hud.upgradeCards.front()->object());
        ++picks;
      } else if (shown(hud.bossRewardScreen) && driver.Sees("Continue")) {
        driver.Tap("Continue");
      }
      driver.Wait(1);
    }
    return picks;
  }

  void LeaveTheResult() {
    driver.Until("OK");
    driver.Wait(1);
    driver.Tap("OK");
    driver.Until("Campaign");
  }
};

TEST_F(MainRoadTest, FromTheIntroBattleToARestartThatHasKeptEverything) {
  Boot();
  EXPECT_FALSE(driver.Sees("Campaign"));
  // More than one pick shows that the deals went on after the first.
  EXPECT_GT(PlayUntilTheResult(), 1);
  LeaveTheResult();
  ASSERT_TRUE(Profile().progression->IsStageUnlocked(1));

  driver.Until("Experience Gained");
  driver.Until("Continue");
  Press("Continue");

  // Read after the level-up popup is closed, so that the gain measured is the chest's.
  const int goldBeforeChest = Held(CurrencyTypes::GOLD);
  Look("road-after-intro");
  Press(Card(0).Rewards[0]->object());
  Press("Claim");
  EXPECT_GT(Held(CurrencyTypes::GOLD), goldBeforeChest);

  Swipe(1);
  const int stamina = Held(CurrencyTypes::STAMINA);
  Press("Fight");
  EXPECT_LT(Held(CurrencyTypes::STAMINA), stamina);
  driver.Wait(5);
  // Stages count from 0, so after the intro battle this is the second card, the one swiped to.
  EXPECT_EQ(HUDController::instance()->StageNumber(), 1);
  Press(HUDController::instance()->pauseButton->object());
  Press("Retreat");
  LeaveTheResult();
  EXPECT_TRUE(driver.WaitFor([] { return MainMenu::Instance()->mainMenuVisible; }, 2));
  // The pause must not outlast the retreat and leave the menu standing still.
  EXPECT_EQ(Time::Scale(), 1);

  // Copies, because the boot loads the records anew and they are compared with these.
  const auto currencies = Profile().wallet->currencies;
  const int experience = Profile().profileData->experience;
  const auto items = Profile().inventory->items.size();
  Boot();
  EXPECT_EQ(Profile().wallet->currencies, currencies);
  EXPECT_EQ(Profile().profileData->experience, experience);
  EXPECT_EQ(Profile().inventory->items.size(), items);
  EXPECT_TRUE(Card(0).Rewards[0]->claimed);
  EXPECT_EQ(Fight().GetSelectedStage(), 1);
  // A retreat does not complete stage 1, so stage 2 stays locked.
  EXPECT_TRUE(Card(2).locked);
}

}  // namespace
