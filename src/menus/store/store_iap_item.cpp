/*
 * Shows a real-money energy pack and passes its purchase to the service. The events around it let
 * the shop menu show and hide its loading screen.
 */
#include "menus/store/store_iap_item.h"

#include "foundation/text.h"
#include "menus/menu_helpers.h"
#include "player/save/save_file.h"
#include "services/store/in_app_purchase_handler.h"

std::optional<int> StoreIAPItem::EnergyIn(const Purchasing::Product& product) {
  const auto& payouts = product.definition.payouts;
  // Only the first payout is looked at; energy in a later one does not count.
  if (payouts.empty() || payouts.front().subtype != "Energy") return std::nullopt;
  return TruncateToInt(payouts.front().quantity);
}

void StoreIAPItem::Initialize(const Purchasing::Product& product, Asset<Sprite> picture,
                              CurrencyIconUniversal& icon) {
  Product = product;
  // Throws for a product without energy, so callers check EnergyIn first.
  PurchaseQuantity = EnergyIn(product).value();
  CoverPictureWith(icon);
  IAPIconImage->sprite = std::move(picture);
  Quantity->text = ToText(product.definition.payouts.front().quantity);
  Title->text = product.localizedTitle;
  Price->text = product.localizedPriceString;
}

void StoreIAPItem::OnButtonPurchase() {
  PlayMenuClick();
  if (!Product) return;
  // Raised before the request, so that neither callback can come ahead of it.
  OnIAPurchaseStarted.Raise();
  Ostrel::InAppPurchaseHandler::MakePurchase(
      *Product, *this, [this] { HandlePurchaseComplete(); }, [this] { HandlePurchaseFailed(); });
}

// Within the exchange that notes the purchase, when the store names it.
void StoreIAPItem::HandlePurchaseComplete() {
  const Ostrel::Exchange exchange;
  // Takes the loading screen down before GrantGoods opens the claim popup.
  OnIAPurchaseCompleted.Raise();
  GrantGoods();
}
