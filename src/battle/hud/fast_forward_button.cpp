/*
 * Runs the fast forward switch and its time budget, which lives in the profile and so outlasts the
 * battle. The toggle sets running_ and passes the speed change to HUDController; OnFrame then uses
 * up the budget and switches the fast forward off at zero. A watched ad fills the budget again,
 * and a purchase stops the countdown.
 */
#include "battle/hud/fast_forward_button.h"

#include "battle/hud/hud_controller.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/rounding.h"
#include "player/profile/player_profile.h"

namespace {

Ostrel::ProfileData& Profile() { return *Ostrel::PlayerProfile::instance().profileData; }

}  // namespace

void FastForwardButton::Init(GameSession& session) {
  gameSession_ = session;
  running_ = false;
  fastForwardbutton->SetChecked(false);
  ShowBudget();
}

void FastForwardButton::ShowBudget() {
  const bool bought = Profile().boughtFastForward;
  const bool timeLeft = Profile().fastForwardTimeLeft > 0;
  stateDeck->object().SetActive(!bought);
  stateDeck->SetState(timeLeft ? "Unlocked" : "Locked");
  fastForwardbutton->SetDisabled(!bought && !timeLeft);
  SetTimerText(Profile().fastForwardTimeLeft);
}

void FastForwardButton::SetTimerText(float time) {
  timer->text = Ostrel::PlayerWallet::FormatTime(std::chrono::seconds(TruncateToInt(time)));
}

void FastForwardButton::SetRunning(bool running) {
  running_ = running;
  HUDController::instance()->OnFastForwardButtonToggle(running);
}

void FastForwardButton::OnFFButtonChecked() {
  PlaySoundFX("MenuClick");
  SetRunning(fastForwardbutton->isChecked());
}

// The budget runs down during a pause too.
void FastForwardButton::OnFrame() {
  if (!running_ || Profile().boughtFastForward) return;
  // The budget runs on a clock of its own, as the wallet's regeneration does: a change apart, saved only when
  // it runs out.
  float& timeLeft = Profile().fastForwardTimeLeft;
  Ostrel::Exchange::MakeApart([&] {
    timeLeft = std::max(timeLeft - Time::RealDelta(), 0.0f);
    if (timeLeft <= 0) Profile().Save();
  });
  if (timeLeft > 0) return SetTimerText(timeLeft);

  Stop();
  fastForwardbutton->SetChecked(false);
  ShowBudget();
}

void FastForwardButton::OnAdButtonPressed() {
  PlaySoundFX("MenuClick");
  const bool shown = RewardedAds::Instance().ShowRewardedAd(*this, [this] { OnAdWatched(); });
  // Paused only if an ad was shown, since otherwise no callback would come to resume the battle.
  if (shown) gameSession_->SetPaused(true);
}

void FastForwardButton::OnAdWatched() {
  Ostrel::Exchange::Make([this] {
    // Set, not added: 40 seconds left become 300 with the default, not 340.
    Profile().fastForwardTimeLeft = secondsGainedByAd;
    Profile().Save();
  });
  ShowBudget();
  // Resume keeps the pause if a popup or a pending pick still needs it.
  if (gameSession_) HUDController::instance()->Resume();
}
