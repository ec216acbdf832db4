// The switch that speeds the battle up, for a budget of real time that an ad refills or a purchase lifts.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/core.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_state_button.h"

class GameSession;

class FastForwardButton final : public Component {
 public:
  void Init(GameSession& session);
  // Back to normal speed; the toggle stays as it is.
  void Stop() { SetRunning(false); }

  // For the toggle and for the ad button.
  void OnFFButtonChecked();
  void OnAdButtonPressed();

  Ref<Ostrel::Utils::UIStateButton> fastForwardbutton;
  Ref<Button> adButton;
  Ref<Text> timer;
  Ref<Ostrel::Utils::UI::UIDeck> stateDeck;  // "Locked", which holds the ad button, and "Unlocked"
  float secondsGainedByAd = 300;

 protected:
  void OnFrame() override;

 private:
  void OnAdWatched();
  void SetRunning(bool running);
  void ShowBudget();
  void SetTimerText(float time);

  Ref<GameSession> gameSession_;
  bool running_ = false;
};
