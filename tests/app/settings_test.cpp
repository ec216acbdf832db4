// What lies behind the hamburger button, played by taps, and the login screen.
#include "services/settings.h"

#include "app/game_test.h"
#include "app/saved_profiles.h"
#include "foundation/sound/sound_manager.h"
#include "menus/gifts/interaction_gift.h"
#include "menus/gifts/interaction_gift_loader.h"
#include "menus/settings/hamburger_popup.h"
#include "menus/settings/login_screen.h"
#include "menus/settings/settings_popup.h"
#include "services/stand_ins/stand_ins.h"

namespace {

using namespace Ostrel;
using testing::ElementsAre;
using testing::SizeIs;

constexpr float kSilence = -80;

// The profile is saved in the constructor, before a test boots, so the game starts in the main
// menu. A test may boot again on the same save, which is how it checks what was kept.
class HamburgerTest : public GameTest {
 protected:
  HamburgerTest() { SaveReturningProfile(); }

  // Takes whatever the driver can tap: a text, a position or an object. The short wait lets the
  // screen follow before the next look or tap.
  template <class Target>
  void Press(Target&& target) {
    driver.Tap(target);
    driver.Wait(0.3f);
  }

  // Starts the game and goes through the hamburger popup to one of its entries. The hook is set
  // again after each Boot, while `opened` is not emptied, so links from several starts in one test
  // add up.
  void BootTo(std::string_view entry) {
    Boot();
    world().platform.openUrl = [this](const std::string& url) { opened.push_back(url); };
    Press(The<HamburgerButton>().object());
    Look("hamburger");
    Press(entry);
  }

  static float Decibels(const char* group) { return SoundManager::Instance()->MainMixer->GetDecibels(group); }
  static int Held(CurrencyTypes type) { return PlayerProfile::instance().wallet->GetAmount(type); }

  std::vector<std::string> opened;
};

TEST_F(HamburgerTest, WhatIsSwitchedOffStaysOff) {
  BootTo("Settings");
  Press(The<SettingsPopup>().musicToggleButton->object());
  Look("settings");
  EXPECT_EQ(Decibels(SoundManager::kMusicVolume), kSilence);
  EXPECT_EQ(Decibels(SoundManager::kSfxVolume), 0);
  Press(The<SettingsPopup>().sfxToggleButton->object());

  // A second start on the same save: both switches must come back off from what was stored.
  BootTo("Settings");
  driver.Wait(3);  // the menu's music would have faded in by now
  EXPECT_EQ(Decibels(SoundManager::kMusicVolume), kSilence);
  EXPECT_EQ(Decibels(SoundManager::kSfxVolume), kSilence);
  EXPECT_FALSE(The<SettingsPopup>().musicToggleButton->isChecked());
  Press(The<SettingsPopup>().musicToggleButton->object());
  EXPECT_GT(Decibels(SoundManager::kMusicVolume), -20);
}

TEST_F(HamburgerTest, TheLinksOpenAndTheSupportMailIsEncoded) {
  BootTo("Settings");
  // A bare ampersand would start the next field of the mail link, so it must arrive as %26, and
  // the spaces as %20.
  world().platform.name = "Pocket & Co";
  world().platform.appVersion = "1.2";
  for (const char* link : {"Follow us", "Community", "Privacy", "Support"}) Press(link);

  using namespace ServiceSettings;
  EXPECT_THAT(opened,
              ElementsAre(kSocialPageLink, kCommunityChatLink, kPrivacyPageLink,
                          std::string("mailto:") + kSupportMailAddress +
                              "?subject=Bulwark%20Frontier%20Support%3A%20Please%20write%20subject%20here"
                              "&body=%0A%0A%0A%0APlatform%3A%20Pocket%20%26%20Co%0AGame%20version%3A%201.2"));
}

TEST_F(HamburgerTest, TheLanguageWrapsAndIsForgottenAndConsentIsOfferedOnlyWhereItApplies) {
  BootTo("Settings");
  EXPECT_TRUE(driver.Sees("Manage ad consent"));
  SceneObject& picker = *The<SettingsPopup>().languageIconDeck->object().parent();
  // English and Russian form a ring of two: Previous from the first wraps to the last, Next wraps
  // back, and one more Next gives Russian again.
  for (const auto& [arrow, shown] :
       {std::pair("Previous", "Русский"), {"Next", "English"}, {"Next", "Русский"}}) {
    Press(*picker.Find(arrow));
    EXPECT_TRUE(driver.Sees(shown));
  }

  driver.Back();
  // Changed while the settings are closed, so that opening them again has to look at the region
  // anew.
  StandIns::Current().ads.region = ConsentRegion::Other;
  Press("Settings");
  EXPECT_TRUE(driver.Sees("English"));
  EXPECT_FALSE(driver.Sees("Manage ad consent"));
}

TEST_F(HamburgerTest, AGiftPaysOnce) {
  const int before = Held(CurrencyTypes::PLATINUM);
  BootTo("Gifts");
  const InteractionGiftLoader::Gift gift =
      InteractionGiftLoader::GetInterActionGifts()->interactionGifts.at(0);
  // Kept as a position because the same spot is tapped twice in a row and once more after a
  // restart, whatever the entry shows by then.
  const Vec2 entry = The<InteractionGift>().object().position();
  Press(entry);
  Press(entry);
  Look("gifts");
  driver.Until("Rewards", 2);

  BootTo("Gifts");
  Press(entry);
  EXPECT_EQ(Held(CurrencyTypes::PLATINUM), before + gift.amount());
  EXPECT_THAT(opened, ElementsAre(gift.link));
  EXPECT_TRUE(The<HamburgerPopup>().socialDot->activeSelf());
}

TEST_F(HamburgerTest, MalformedGiftsAreLeftOutAndKeepNoDotOn) {
  // Entry 1 has no amount, 2 names an unknown currency and 4 has an amount that is no number.
  // Entry 3 passes in spite of its upper case and its extra field.
  WriteDataFile(InteractionGiftLoader::kDataPath, R"({"interactionGifts": [
    {"id": 1, "text": "Broken", "reward": "gold"},
    {"id": 2, "text": "Broken", "reward": "pebbles,5"},
    {"id": 3, "text": "Sound", "reward": "GOLD,7", "link": "https://example.com/", "extra": true},
    {"id": 4, "text": "Broken", "reward": "gold,many"}]})");
  const int before = Held(CurrencyTypes::GOLD);
  BootTo("Gifts");
  EXPECT_THAT(TakeErrors(), SizeIs(3));
  EXPECT_FALSE(driver.Sees("Broken"));

  Press("Sound");
  EXPECT_EQ(Held(CurrencyTypes::GOLD), before + 7);
  // The one usable gift is taken, so the three rejected ones must not count as waiting.
  EXPECT_FALSE(The<HamburgerPopup>().socialDot->activeSelf());
}

TEST_F(HamburgerTest, TheSignInButtonHidesNoOtherControlInAPhoneOrATablet) {
  SaveReturningProfile(3);  // so that cards peek in from both sides
  Boot();
  SceneObject& button = The<LoginScreen>().loginMenuBtn->object();
  for (const auto& [width, height] : {std::pair{540, 960}, {432, 960}, {720, 960}}) {
    world().platform.screenWidth = width;
    world().platform.screenHeight = height;
    driver.Wait(0.05f);
    const std::string shape = fmt::format("{}x{}", width, height);
    const Rect own = RectOf(button).ScreenRect();
    // This finds the button on top at its own centre. The loop below then compares its whole
    // rectangle with those of the other live controls.
    EXPECT_EQ(EventSystem::ReceiversAt(own.center()).pointer, &button) << shape;
    for (const LiveControl& other : LiveControls()) {
      if (other.object == &button) continue;
      EXPECT_FALSE(own.Overlaps(other.bounds)) << shape << ": " << other.object->Path();
    }
  }
}

TEST_F(HamburgerTest, TheLoginScreenWaitsForItsProvidersAnswer) {
  Boot();
  LoginScreen& screen = The<LoginScreen>();
  Look("login-closed");

  Press("Sign in");
  Press("Play as guest");
  Look("login");
  EXPECT_TRUE(driver.Sees("Signing in"));
  EXPECT_FALSE(driver.Sees("Cloud account"));
  // Empties the list, so that the next check sees the warning about the unknown provider alone.
  TakeWarnings();
  screen.OnLoginAttempted("Semaphore");
  EXPECT_THAT(TakeWarnings(), ElementsAre("LoginMethod not set correctly"));

  screen.OnLoginFailed();
  EXPECT_TRUE(driver.Sees("Something happened"));
  EXPECT_FALSE(driver.Sees("Signing in"));
  Look("login-error");

  screen.OnLoginSuccess();
  // Switching the object off and on makes the screen appear afresh, now with the login already
  // done.
  screen.object().SetActive(false);
  screen.object().SetActive(true);
  driver.Wait(0.3f);
  EXPECT_TRUE(driver.Sees("---ProfileName---"));
  Look("login-auto");
  EXPECT_FALSE(screen.loginMenuBtn->object().activeSelf());
}

}  // namespace
