/*
 * Plays the experience from a battle as a filling bar, then the rewards if a level was reached.
 * Init needs a profile that already holds the experience, and asks it for the state before.
 * StartExpAnimation sets the bar moving, OnFrame fills it and tells the animator whether a level
 * was gained, and ShowLevelUpRewards starts the reward stage.
 */
#include "menus/rewards/level_up_popup.h"

#include <algorithm>

#include "foundation/sound/sound_manager.h"
#include "foundation/text.h"
#include "menus/armory/weapon_info_popup.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"
#include "services/reporting/analytics_service.h"

using Ostrel::CurrencyTypes;
using Ostrel::ItemLibrary;
using Ostrel::PlayerProfile;
using Ostrel::Price;

void LevelUpPopup::Init(int expFromBattle) {
  const PlayerProfile& profile = PlayerProfile::instance();
  const int prevLvl = profile.GetLevelBeforeExp(expFromBattle);
  const int newLvl = profile.level();
  expIcon->Setup(expFromBattle);
  prevLevelNumber->text = ToText(prevLvl);
  newLevelNumber->text = ToText(newLvl);

  // Has to be set before SetupExpBar, which picks the bar's end by it.
  playerDidLevelUp = prevLvl < newLvl;
  if (playerDidLevelUp) SetupLevelUpRewards(prevLvl, newLvl);
  SetupExpBar(expFromBattle);
}

// Every level reached paid its own reward with the experience (`PlayerProfile::GainExp`); this only shows
// what was paid: the currency of each level on the way, and the weapon that the last one unlocks.
void LevelUpPopup::SetupLevelUpRewards(int prevLvl, int newLvl) {
  const PlayerProfile& profile = PlayerProfile::instance();
  bool anyCurrency = false;
  // From level 3 to 5 this visits 4 and 5; a level without a currency reward adds no icon.
  for (int level = prevLvl + 1; level <= newLvl; ++level) {
    if (const std::optional<Ostrel::Currency> reward = profile.LevelReward(level)) {
      currencyIconPrefab->Instantiate<CurrencyIconUniversal>(currencyRewardContainer)
          .Setup(reward->GetCurrencyType(), reward->amount);
      anyCurrency = true;
    }
  }
  animator->SetBool("currencyRewarded", anyCurrency);
  if (const Ostrel::LibraryWeapon* weapon = ItemLibrary::instance().GetNextWeaponUnlock(newLvl)) {
    // The inventory took the weapon in when the level was reached.
    animator->SetBool("weaponUnlocked", true);
    unlockedWeaponIcon->sprite = weaponSpriteBucket->Get(weapon->iconName);
    unlockedWeaponName->text = weapon->displayName;
  }
  // One event covers the whole gain: from level 3 to 5, only 5 is reported.
  Ostrel::AnalyticsService::Instance().LogEventLevelUp(newLvl, profile.progression->GetLastUnlockedStage());
}

void LevelUpPopup::SetupExpBar(int exp) {
  const PlayerProfile& profile = PlayerProfile::instance();
  // Both ends are kept within the bar: a progress of -0.2 would start it at 0, and one of 1.4
  // would end it at 1.
  barFillStart = std::max(profile.GetLevelupProgressBeforeExp(exp), 0.0f);
  barFillEnd = std::min(
      playerDidLevelUp ? profile.GetLevelupProgressFromPrevLvl() : profile.GetLevelupProgress(), 1.0f);
  ShowFill(barFillStart);
}

void LevelUpPopup::StartExpAnimation() {
  animator->SetTrigger("02_applyExp");
  expAnimTimer = 0;
  doExpAnimation = true;
  PlaySoundFX("XPGain");
}

void LevelUpPopup::OnFrame() {
  if (!doExpAnimation) return;
  expAnimTimer += Time::Delta();
  // Halfway through, a bar from 0.2 to 0.8 stands at 0.5. The clamp makes the last frame land on
  // `barFillEnd`, however long that frame was.
  ShowFill(Lerp(barFillStart, barFillEnd, Clamp01(expAnimTimer / expAnimDuration)));
  if (expAnimTimer < expAnimDuration) return;

  // The bool goes first, so that it is in place when the trigger fires.
  animator->SetBool("levelUp", playerDidLevelUp);
  animator->SetTrigger("03_closeOrLevelUp");
  doExpAnimation = false;
}

void LevelUpPopup::ShowFill(float fill) {
  expBarFill->fillAmount = fill;
  animator->SetFloat("flarePosBlend", fill);
}

void LevelUpPopup::ShowLevelUpRewards() {
  animator->SetTrigger("04_showReward");
  // Reads back what SetupLevelUpRewards set; an unlocked weapon takes the sound from the plain
  // level-up.
  PlaySoundFX(animator->GetBool("weaponUnlocked") ? "WeaponUnlock" : "PlayerLevelUp");
}

void LevelUpPopup::OnWeaponIconPressed() {
  PlayMenuClick();
  // Looked up anew, so it matches the icon shown only while the level is still the one Init saw.
  const int level = PlayerProfile::instance().level();
  if (const auto* weapon = ItemLibrary::instance().GetNextWeaponUnlock(level))
    ShowWeaponInfoPopup(weapon->ID);
}

void LevelUpPopup::ShowWeaponInfoPopup(std::string_view weaponID) {
  auto& popup = ShowPopup<Ostrel::WeaponInfoPopup>();
  popup.Setup(PlayerProfile::instance().inventory->GetWeaponByID(weaponID));
  // Switched off after Setup: here the popup only presents the weapon.
  popup.pricesGO->SetActive(false);
  popup.upgradeButton->SetActive(false);
}

// Call this only while the main menu exists, as the pointer is not tested.
void LevelUpPopup::ResetExpGained() { MainMenu::Instance()->expGainedDuringSession = 0; }
