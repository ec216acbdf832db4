/*
 * Checks how the game starts: into the intro battle for a new profile, into the menus for a
 * returning one, and onwards when services or a stage sheet fail. Launch only begins a start, so
 * tests can watch it under way, while Boot carries it through. Profiles, options and files have to
 * be prepared before either.
 */
#include "app/game_test.h"
#include "app/saved_profiles.h"
#include "battle/hud/hud_controller.h"
#include "battle/session/game_session_manager.h"
#include "menus/shell/main_menu.h"
#include "services/ads/rewarded_ads.h"
#include "services/reporting/analytics_service.h"
#include "services/stand_ins/stand_ins.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class BootTest : public GameTest {
 protected:
  static int SessionCounter() { return Ostrel::PlayerProfile::instance().profileData->sessionCounter; }
  static bool InBattle() { return !GameSessionManager::Instance().currentSessions.empty(); }
};

TEST_F(BootTest, TheIntroBattleIsPlayedUntilOneBootHasFinished) {
  Launch();
  driver.Step();
  Look("loading");
  // Time stands still while the battle waits behind the loading screen. This launch is dropped
  // here, so it must neither count as a session nor use up the intro: the boot below plays it
  // again as session 1.
  ASSERT_TRUE(driver.WaitFor([] { return Time::Scale() == 0; }, 5));
  EXPECT_TRUE(Scenes::Find("LoadingScreen"));

  Boot();
  EXPECT_TRUE(InBattle());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(SessionCounter(), 1);

  Boot();
  EXPECT_FALSE(InBattle());
  EXPECT_TRUE(MainMenu::Instance()->mainMenuVisible);
  EXPECT_EQ(SessionCounter(), 2);
}

TEST_F(BootTest, TheIntroTakesThePauseAndTheSpeedFromTheHudOnceTheMenusAreHidden) {
  Launch();
  ASSERT_TRUE(driver.WaitFor([] { return Time::Scale() == 0; }, 5));
  const auto pauseShown = [] { return HUDController::instance()->pauseButton->object().activeSelf(); };
  EXPECT_TRUE(MainMenu::Instance()->mainMenuVisible);
  EXPECT_TRUE(pauseShown());

  ASSERT_TRUE(driver.WaitFor([] { return !MainMenu::Instance()->mainMenuVisible; }, 5));
  // The HUD loses its buttons a step after the menus are hidden, not in the same one.
  driver.Step();
  EXPECT_FALSE(pauseShown());
  EXPECT_FALSE(HUDController::instance()->fastForwardButton->object().activeSelf());
}

TEST_F(BootTest, GoesOnWithoutSilentServicesWhichMayStillComeUpLater) {
  SaveReturningProfile(0);
  options.servicesOffline = true;
  Boot();
  // The silent services may hold the boot up for 3 to 4 seconds of real time, no longer.
  EXPECT_THAT(Time::RealNow(), testing::DoubleNear(3.5, 0.5));
  EXPECT_FALSE(RewardedAds::Instance().AdsLoaded);
  // The first regeneration tick is reported, and lost, while analytics is down.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("because analytics is not enabled")));

  StandIns::Current().SetBehaviour(StandIn::Behaviour::Work);
  driver.Wait(1);
  EXPECT_TRUE(RewardedAds::Instance().AdsLoaded);
  EXPECT_TRUE(Ostrel::AnalyticsService::Instance().AnalyticsEnabled);
}

TEST_F(BootTest, AnIntroBattleThatCannotStartLeadsToTheMenus) {
  RemoveDataFile("Balance/Stages/Stage-001.csv");
  Boot();
  driver.Wait(1);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Empty or invalid stage sheet")));
  // The failed start must also set time running again, or the menus would stand still.
  EXPECT_FALSE(InBattle());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(driver.Sees("Campaign"));
}

TEST_F(BootTest, TheStandInsDialogsLieOverTheMenusAndKeepTheBackKeyFromThem) {
  SaveReturningProfile();
  Boot();
  RewardedAds::Instance().ManagePrivacySettings();
  driver.Wait(0.5f);
  driver.Back();
  Look("consent");
  driver.Tap("Allow");

  ASSERT_TRUE(RewardedAds::Instance().ShowRewardedAd(*MainMenu::Instance(), {}));
  driver.Wait(1);
  // Had the key reached the menus, their Quit? question would be up once the ad is over.
  driver.Back();
  Look("ad");
  driver.Wait(LocalAds::kAdSeconds);
  EXPECT_FALSE(driver.Sees("Quit?") || driver.Sees("Stand-in"));
}

}  // namespace
