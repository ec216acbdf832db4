// The all-purpose question or message: a title, a text, and one or two buttons.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "foundation/widgets/ui_state_button.h"
#include "menus/popups/popup.h"

namespace Ostrel {

class GenericPopup final : public Popup {
 public:
  enum class ClickOutsideBehaviour { CLOSE, BLOCK, NOTHING };

  // What the first button reports.
  static constexpr int kConfirm = 1;

  struct GenericResult : Results {
    int resultID = 0;  // the pressed button's index; 0 when canceled
  };

  static bool WasConfirmed(const Results& result);

  void Initialize(Callback onComplete) override;
  void ForceClose() override { OnClickClose(); }

  void SetButtons(std::string buttonText);
  void SetButtons(std::string buttonOneText, std::string buttonTwoText);
  void SetTitle(std::string titleText);
  void SetText(std::string popupText);

  void OnPressButton(int buttonIndex);
  void OnClickClose();

  Ref<Text> title;
  Ref<Text> text;
  Ref<Utils::UIStateButton> buttonOne;
  Ref<Utils::UIStateButton> buttonTwo;
  Ref<Button> clickBlocker;
  ClickOutsideBehaviour clickOutsideBehaviour = ClickOutsideBehaviour::CLOSE;
};

}  // namespace Ostrel
