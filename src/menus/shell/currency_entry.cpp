/*
 * Shows the amount held of one currency, refreshed at creation and on each wallet change. Only the
 * timer's visibility is decided here; its text comes from MainMenu, which listens to the wallet's
 * regeneration timer.
 */
#include "menus/shell/currency_entry.h"

#include "foundation/text.h"
#include "menus/menu_helpers.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

void CurrencyEntry::OnCreate() {
  // Must precede RefreshAmount, which reads regen and regenMax from it.
  info = ItemLibrary::instance().GetCurrencyInfo(currencyType);
  buyMoreButton->object().SetActive(canBuyMore);
  RefreshAmount();
  PlayerProfile::instance().wallet->onWalletDidChange.Subscribe(*this, &CurrencyEntry::RefreshAmount);
}

void CurrencyEntry::RefreshAmount() {
  const int amount = PlayerProfile::instance().wallet->GetAmount(currencyType);
  const bool regenerates = info.regen > 0;
  quantityText->text = regenerates ? FormatText("{0}/{1}", amount, info.regenMax) : ToText(amount);
  // With a maximum of 5, holding 3 shows "3/5" and the timer; at 5 or more the timer goes.
  timer->object().SetActive(regenerates && amount < info.regenMax);
}

void CurrencyEntry::OnBuyMoreButtonClicked() {
  PlayMenuClick();
  if (MainMenu* menu = MainMenu::Instance()) menu->BuyMoreCurrency(currencyType);
}

}  // namespace Ostrel
