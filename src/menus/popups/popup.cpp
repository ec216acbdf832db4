/*
 * Reports a dialog's end, at once or after a wait, by putting the popup into the result and
 * calling `onPopupComplete` with it.
 */
#include "menus/popups/popup.h"

#include "menus/shell/main_menu.h"

namespace Ostrel {

void Popup::ClosePopup(Results& result) {
  result.popup = this;
  if (onPopupComplete) onPopupComplete(result);
}

void Popup::ForceClose() {
  Results canceled;
  canceled.wasCanceled = true;
  // Named with its class, so that a derived ClosePopup is not run.
  Popup::ClosePopup(canceled);
}

void Popup::EnableEventSystem() { MainMenu::SetInputEnabled(true); }

void Popup::DisableEventSystem() { MainMenu::SetInputEnabled(false); }

void Popup::ClosePopupWithDelay(float delay, std::shared_ptr<Results> result) {
  if (!result) result = std::make_shared<Results>();
  // The lambda shares ownership of the result, which has to outlive the wait.
  StartRoutine(WaitAndDo(delay, [this, result] { ClosePopup(*result); }));
}

Routine Popup::WaitAndDo(float wait, std::function<void()> action) {
  co_await RealSeconds(wait);
  action();
}

}  // namespace Ostrel
