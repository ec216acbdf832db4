// The popup that holds the cards between two waves, with the auto mode that picks one after a countdown.
#pragma once

#include <functional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core.h"
#include "foundation/widgets/ui_state_button.h"

// The animator on the same object has the trigger "hide".
class UpgradeWeaponsPopup final : public Component {
 public:
  void Init(std::function<void()> onHidden) { onFullyHidden_ = std::move(onHidden); }
  void Hide();
  // For the event at the end of the hide animation.
  void FullyHidden();
  // For the auto toggle.
  void OnButtonChecked();
  // A pick by hand switches auto mode off.
  void OnUpgradeWasChosen(bool wasAutoSelected);
  // Stops the countdown, or starts it afresh if auto mode is on.
  void SetCountdown(bool running);

  int autoOptionUnlockBattle = 0;  // the stage, from 0, that must be unlocked first
  int autoCountDown = 0;           // real seconds
  Ref<CanvasGroup> autoOptionCanvasGrp;
  Ref<Text> autoOptionUnlockText;
  Ref<Image> autoTimerCircle;
  Ref<Text> autoTimerNumber;
  Ref<Ostrel::Utils::UIStateButton> autoToggleButton;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void SaveAutoMode(bool active);
  void ShowCountdown();

  std::function<void()> onFullyHidden_;
  bool autoModeActive_ = false;  // switched on, and unlocked
  bool autoTimerActive_ = false;
  float autoTimer_ = 0;
};
