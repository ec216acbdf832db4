/*
 * Short calls for the click sound, toasts, yes-or-no questions and price texts; the popups among
 * them go through the shared ShowPopup.
 */
#include "menus/menu_helpers.h"

#include "foundation/sound/sound_manager.h"
#include "foundation/text.h"
#include "menus/popups/generic_popup.h"
#include "menus/popups/popup_manager.h"
#include "menus/popups/quick_info_popup.h"

using Ostrel::GenericPopup;

void PlayMenuClick() { PlaySoundFX("MenuClick"); }

void ShowToast(std::string text) { ShowPopup<Ostrel::QuickInfoPopup>().SetText(std::move(text)); }

void AskYesNo(const Tracked& asker, std::string title, std::string question, std::function<void()> onYes) {
  // The Ref goes empty with the asker, so a late answer cannot call into a screen that is gone.
  auto& popup = ShowPopup<GenericPopup>([asker = Ref(&asker), onYes = std::move(onYes)](const auto& result) {
    if (asker && GenericPopup::WasConfirmed(result)) onYes();
  });
  popup.SetButtons("Yes", "No");
  popup.SetTitle(std::move(title));
  popup.SetText(std::move(question));
}

std::string PriceLine(int held, int price) {
  // With 5 held and a price of 10 the 5 is red; with 10 held it is green, as equal is enough.
  return FormatText("<color={0}>{1}</color>/{2}", held < price ? "red" : "green", held, price);
}
