// Tells the player that their progress could not be saved: once for each run of failures, as SaveStatus
// raises it. What they hold stays theirs in the game and goes to the disk with the next save that succeeds.
#pragma once

#include "engine/core.h"
#include "menus/popups/quick_info_popup.h"

namespace Ostrel {

// It lives on the popup manager's object, and so across scenes.
class SaveFailureNotice final : public Component {
 public:
  static constexpr const char* kText = "Your progress could not be saved.<br>Free some storage space.";
  // Longer than a toast's usual two, since it asks something of the player.
  static constexpr float kSeconds = 4;
  // Just below the bar of balances, clear of the popups that a purchase or a claim opens.
  static constexpr Vec2 kStart{0, 560};
  static constexpr Vec2 kEnd{0, 640};

 protected:
  // A save may have failed before there was a popup manager, as in the first battle: it is told then.
  void OnStart() override;
  // Over whatever opens after it, such as the claim of what could not be saved.
  void OnLateFrame() override;

 private:
  void Show();

  Ref<QuickInfoPopup> toast_;
};

}  // namespace Ostrel
