/*
 * Runs the popup's countdown for auto mode. Enabling the popup reads the saved setting and starts
 * the timer afresh, and each frame advances it until the HUD controller is asked to pick a card. A
 * choice reported to OnUpgradeWasChosen stops the timer, and the end of the hide animation
 * deactivates the popup and calls the callback given to Init.
 */
#include "battle/hud/upgrade_weapons_popup.h"

#include "battle/hud/hud_controller.h"
#include "engine/animation/animator.h"
#include "foundation/text/rounding.h"
#include "player/profile/player_profile.h"

using Ostrel::PlayerProfile;

namespace {

constexpr float kCircleFillDuration = 1;
constexpr float kLockedAlpha = 0.5f;

}  // namespace

void UpgradeWeaponsPopup::OnEnable() {
  // Every card of the last deal asked for the popup to hide, and only the first was heeded.
  object().Get<Animator>()->ResetTrigger("hide");

  const PlayerProfile& profile = PlayerProfile::instance();
  const bool unlocked = profile.progression->IsStageUnlocked(autoOptionUnlockBattle);
  autoOptionCanvasGrp->alpha = unlocked ? 1 : kLockedAlpha;
  autoOptionUnlockText->text = fmt::format("Complete Battle {} to Unlock Auto Mode", autoOptionUnlockBattle);
  autoOptionUnlockText->object().SetActive(!unlocked);

  // A saved "on" has no effect while the stage is locked, and the saved value itself is left
  // alone.
  autoModeActive_ = unlocked && profile.profileData->autoModeActive;
  autoToggleButton->SetDisabled(!unlocked);
  autoToggleButton->SetChecked(autoModeActive_);
  SetCountdown(true);
}

void UpgradeWeaponsPopup::Hide() { object().Get<Animator>()->SetTrigger("hide"); }

void UpgradeWeaponsPopup::FullyHidden() {
  // Deactivated before the callback runs, so a callback that opens the popup again is not undone.
  object().SetActive(false);
  if (onFullyHidden_) onFullyHidden_();
}

void UpgradeWeaponsPopup::OnButtonChecked() {
  SaveAutoMode(autoToggleButton->isChecked());
  SetCountdown(true);
}

void UpgradeWeaponsPopup::OnUpgradeWasChosen(bool wasAutoSelected) {
  SetCountdown(false);
  if (!autoModeActive_ || wasAutoSelected) return;
  SaveAutoMode(false);
  autoToggleButton->SetIsChecked(false);
}

void UpgradeWeaponsPopup::SaveAutoMode(bool active) {
  const Ostrel::Exchange exchange;
  Ostrel::ProfileData& data = *PlayerProfile::instance().profileData;
  data.autoModeActive = autoModeActive_ = active;
  data.Save();
}

void UpgradeWeaponsPopup::SetCountdown(bool running) {
  autoTimer_ = 0;
  autoTimerActive_ = running && autoModeActive_;
  autoTimerCircle->object().SetActive(autoTimerActive_);
  autoTimerNumber->object().SetActive(autoTimerActive_);
  ShowCountdown();
}

void UpgradeWeaponsPopup::ShowCountdown() {
  // The circle empties once per second and the number falls with each full one: with autoCountDown
  // 5 and the timer at 2.25, the fill is 0.75 and the number 3.
  autoTimerCircle->fillAmount = 1 - std::fmod(autoTimer_, kCircleFillDuration) / kCircleFillDuration;
  autoTimerNumber->text = std::to_string(autoCountDown - FloorToInt(autoTimer_));
}

void UpgradeWeaponsPopup::OnFrame() {
  if (!autoTimerActive_) return;
  // Real time, so the countdown does not depend on the speed of game time.
  autoTimer_ += Time::RealDelta();
  ShowCountdown();
  if (autoTimer_ >= static_cast<float>(autoCountDown)) HUDController::instance()->SelectUpgradeCardAtRandom();
}
