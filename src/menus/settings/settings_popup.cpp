/*
 * Carries the presses in the settings popup to the sound manager, the saved profile, the language
 * icon and the links. On creation the saved music and sound flags go back onto their switches.
 * Afterwards a music or sound change animates its switch, reaches the sound manager if there is
 * one, and is then saved in the profile.
 */
#include "menus/settings/settings_popup.h"

#include "foundation/sound/sound_manager.h"
#include "menus/menu_helpers.h"
#include "player/profile/player_profile.h"
#include "services/ads/rewarded_ads.h"
#include "services/settings.h"

using Ostrel::Utils::UIStateButton;

namespace {

// The modulus for both language steps, taken from the enum's listed members; with en and ru it is
// 2.
constexpr int numLanguages = kEnumMembers<SettingsPopup::Languages>.size();

Ostrel::ProfileData& Settings() { return *Ostrel::PlayerProfile::instance().profileData; }

// Raises onChecked by hand with the value just set, so that its listeners run for the restored
// state too.
void Restore(UIStateButton& toggle, bool on) {
  toggle.SetChecked(on);
  toggle.onChecked.Raise(on);
}

void Slide(const UIStateButton& toggle, bool on) { toggle.object().Get<Animator>()->SetBool("Checked", on); }

// Keeps letters, digits and the four marks, and writes every other byte as % and two hex digits: a
// space becomes %20, a line break %0A. It works on bytes, so a UTF-8 character of two bytes gives
// two such groups.
std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    // Without the cast a byte above 127 would be negative where char is signed, and would not
    // print as two plain hex digits.
    encoded += kUnreserved.find(c) != kUnreserved.npos
                   ? std::string(1, c)
                   : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace

void SettingsPopup::OnCreate() {
  Restore(*musicToggleButton, Settings().musicOn);
  Restore(*sfxToggleButton, Settings().soundSFXOn);
}

void SettingsPopup::OnStart() {
  versionString->text = "v " + App::platform().appVersion;
  // Only switches the button on; outside that region it keeps the state it already had.
  if (RewardedAds::Instance().consentRegion() == ConsentRegion::Gdpr) consentButton->SetActive(true);
}

void SettingsPopup::ToggleMusic(bool on) {
  PlayMenuClick();
  Slide(*musicToggleButton, on);
  if (SoundManager* sound = SoundManager::Instance()) sound->ToggleMusicAudio(on);
  // Lives until the function returns, so it spans both the change and the save.
  const Ostrel::Exchange exchange;
  Settings().musicOn = on;
  Settings().Save();
}

void SettingsPopup::ToggleSound(bool on) {
  PlayMenuClick();
  Slide(*sfxToggleButton, on);
  if (SoundManager* sound = SoundManager::Instance()) sound->ToggleSFXAudio(on);
  const Ostrel::Exchange exchange;
  Settings().soundSFXOn = on;
  Settings().Save();
}

void SettingsPopup::ToggleHaptics(bool on) {
  Slide(*hapticToggleButton, on);
  Log::Info("Haptics {}", on ? "On" : "Off");
}

void SettingsPopup::NextLanguage() {
  currentLangIndex = (currentLangIndex + 1) % numLanguages;
  UpdateLanguage(currentLangIndex);
  Log::Info("Next Language");
}

void SettingsPopup::PrevLanguage() {
  // Adds the count before stepping back, because % keeps the sign in C++: from 0 this gives (0 + 2
  // - 1) % 2 = 1, where -1 % 2 would stay -1.
  currentLangIndex = (currentLangIndex + numLanguages - 1) % numLanguages;
  UpdateLanguage(currentLangIndex);
  Log::Info("Prev Language");
}

void SettingsPopup::UpdateLanguage(int index) {
  // The deck's states carry the enum members' names, so the index must lie from 0 to numLanguages
  // - 1; 1 selects "ru".
  languageIconDeck->SetState(EnumName(static_cast<Languages>(index)));
}

void SettingsPopup::OnPPLinkClicked() { App::OpenUrl(ppLink); }

void SettingsPopup::OnSocialPageButtonPressed() {
  PlayMenuClick();
  App::OpenUrl(socialPageLink);
}

void SettingsPopup::OnCommunityChatButtonPressed() {
  PlayMenuClick();
  App::OpenUrl(communityChatLink);
}

void SettingsPopup::OnSupportButtonPressed() {
  PlayMenuClick();
  const Platform& platform = App::platform();
  const std::string body =
      fmt::format("\n\n\n\nPlatform: {}\nGame version: {}", platform.name, platform.appVersion);
  // Subject and body are encoded because a raw space, line break or & would break up the link's
  // query.
  App::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", ServiceSettings::kSupportMailAddress,
                           PercentEncoded("Bulwark Frontier Support: Please write subject here"),
                           PercentEncoded(body)));
}

void SettingsPopup::OnManageConsentPressed() {
  PlayMenuClick();
  RewardedAds::Instance().ManagePrivacySettings();
}
