/*
 * Asks a question with up to two buttons and reports the answer as a GenericResult. Initialize
 * hides both buttons, so the opener calls SetButtons afterwards; a press then reports its index,
 * and a cancel leaves it at 0.
 */
#include "menus/popups/generic_popup.h"

#include "menus/menu_helpers.h"

namespace Ostrel {

bool GenericPopup::WasConfirmed(const Results& result) {
  // A plain Results, such as ClosePopupWithDelay makes by default, fails the cast and counts as
  // not confirmed.
  const auto* answer = dynamic_cast<const GenericResult*>(&result);
  return answer && answer->resultID == kConfirm;
}

void GenericPopup::Initialize(Callback onComplete) {
  Popup::Initialize(std::move(onComplete));
  buttonOne->object().SetActive(false);
  buttonTwo->object().SetActive(false);
  clickBlocker->object().SetActive(clickOutsideBehaviour != ClickOutsideBehaviour::NOTHING);
}

void GenericPopup::SetButtons(std::string buttonText) {
  buttonOne->object().SetActive(true);
  buttonOne->SetLabel(std::move(buttonText));
  buttonTwo->object().SetActive(false);
}

void GenericPopup::SetButtons(std::string buttonOneText, std::string buttonTwoText) {
  // This hides the second button, so it has to be shown after the call.
  SetButtons(std::move(buttonOneText));
  buttonTwo->object().SetActive(true);
  buttonTwo->SetLabel(std::move(buttonTwoText));
}

void GenericPopup::SetTitle(std::string titleText) {
  if (title) title->text = std::move(titleText);
}

void GenericPopup::SetText(std::string popupText) {
  if (text) text->text = std::move(popupText);
}

void GenericPopup::OnPressButton(int buttonIndex) {
  GenericResult result;
  result.resultID = buttonIndex;
  ClosePopup(result);
  PlayMenuClick();
}

// ForceClose lands here too: under BLOCK or NOTHING the popup stays open and only the click
// sounds.
void GenericPopup::OnClickClose() {
  if (clickOutsideBehaviour == ClickOutsideBehaviour::CLOSE) {
    GenericResult result;
    result.wasCanceled = true;
    ClosePopup(result);
  }
  PlayMenuClick();
}

}  // namespace Ostrel
