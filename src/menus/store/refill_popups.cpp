/*
 * Fills the refill popups and carries out their two ways to buy: a confirmed payment, or an ad
 * that grants the goods directly.
 */
#include "menus/store/refill_popups.h"

#include "foundation/text.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/menu_helpers.h"
#include "player/save/save_file.h"

void StoreRefillItem::Init(std::string_view cost, std::string title, int quanity) {
  Title->text = std::move(title);
  PurchaseQuantity = quanity;
  Icon->Get<CurrencyIconUniversal>()->Setup(ProductCurrencyType, quanity);
  // A malformed cost throws FormatError from here, when the title and icon are already set but no
  // ads are listened for.
  SetCost(StoreCost::Parse(cost));
  ListenForAds();
}

void StoreRefillItem::OnButtonPurchase() {
  if (CanAfford()) {
    const std::string name = ToText(ProductCurrencyType);
    AskToConfirm("Buy " + name,
                 "Are you sure you want to buy " + ToText(PurchaseQuantity) + " " + ToLower(name) + "?");
  } else {
    ShowNotEnough(ToText(CostCurrencyType));
  }
  PlayMenuClick();
}

StoreStaminaItem::StoreStaminaItem() {
  ID = "StoreStaminaItem";
  ProductCurrencyType = Ostrel::CurrencyTypes::STAMINA;
}

void StoreStaminaItem::OnRewardedVideoWatched() {
  const Ostrel::Exchange exchange;
  GrantGoods();
}

StoreTechItem::StoreTechItem() {
  ID = kID;
  ProductCurrencyType = Ostrel::CurrencyTypes::TECH;
  hasAdCost = true;
}

void StoreTechItem::OnRewardedVideoWatched() {
  const Ostrel::Exchange exchange;
  // The watch is recorded before the refresh, so that the button is set by the new state.
  AdWatched();
  GrantGoods();
  RefreshAdOption();
}
