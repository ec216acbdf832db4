/*
 * Holds what the store's widgets share: the price label, the confirmation, the payment and the
 * granting of goods. A purchase button checks CanAfford and calls AskToConfirm, whose confirmation
 * leads to the virtual HandlePurchaseComplete, where the money is taken. Products with an ad skip
 * the payment and come to GrantGoods from their own ad callback. Subclasses must set the currency,
 * quantity and cost before any of this runs.
 */
#include "menus/store/store_product.h"

#include "foundation/text.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/menu_helpers.h"
#include "menus/popups/generic_popup.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"
#include "services/reporting/analytics_service.h"

using namespace Ostrel;

void StoreProduct::HandlePurchaseComplete() {
  const Ostrel::Exchange exchange;
  // Payment can still fail after CanAfford, as the balance may have changed while the popup was
  // open. Nothing is granted or logged then.
  if (!Pay()) return;
  GrantGoods();
  const PlayerProfile& profile = PlayerProfile::instance();
  AnalyticsService::Instance().LogStoreItemPurchase(ToText(ProductCurrencyType), profile.level(),
                                                    profile.progression->GetLastUnlockedStage());
}

bool StoreProduct::PlayerAllowedToViewAd() const { return MainMenu::PlayerAllowedToViewAd(ID); }

void StoreProduct::AdWatched() {
  ProfileData& data = *PlayerProfile::instance().profileData;
  // Kept under the product's ID, so each product has its own cap, and a later watch replaces the
  // earlier time.
  data.adDailyOneTimeFrequencyCaps.insert_or_assign(ID, DateTime::Now());
  data.Save();
}

std::string StoreProduct::GetProductTypeSubID() const {
  // Materials and blueprints are drawn at random on each call, so two calls may differ. Other
  // currencies have an empty sub-ID.
  switch (ProductCurrencyType) {
    case CurrencyTypes::MATERIALS: return PlayerInventory::GetRandomMaterialID();
    case CurrencyTypes::BLUEPRINTS: return PlayerProfile::instance().inventory->GetRandomBlueprintID();
    default: return {};
  }
}

void StoreProduct::ShowClaimCurrencyPopup(const std::string& subType) const {
  ShowPopup<ClaimItemsPopup>().AddCurrency(ProductCurrencyType, PurchaseQuantity, subType);
}

std::string StoreProduct::DisplayName(CurrencyTypes currency) {
  return ItemLibrary::instance().GetCurrencyInfo(currency).displayName;
}

void StoreProduct::ShowNotEnough(const std::string& currencyName) {
  auto& popup = ShowPopup<GenericPopup>();
  popup.SetTitle("Not enough " + currencyName);
  popup.SetText("You don't have enought " + currencyName);
}

void StoreProduct::SetCost(const StoreCost& cost) {
  CostCurrencyType = cost.currency;
  Cost = cost.amount;
  Price->text = cost.amountText;
  CostIcon->sprite = SpriteIcons->Get(CurrencySpriteName(cost.currency));
}

void StoreProduct::CoverPictureWith(CurrencyIconUniversal& icon) {
  // Reads the product's currency and quantity, so both must be set before this call.
  icon.Setup(ProductCurrencyType, PurchaseQuantity);
  icon.SetVisibility(false);
  RectTransform& cover = RectOf(icon.object());
  // Anchors at opposite corners with zero offsets stretch the icon over its whole parent.
  cover.SetAnchors({0, 0}, {1, 1});
  cover.SetOffsets({0, 0}, {0, 0});
}

bool StoreProduct::CanAfford() const {
  return PlayerProfile::instance().wallet->CanAfford(Cost, CostCurrencyType);
}

bool StoreProduct::Pay() { return PlayerProfile::instance().wallet->Spend(Cost, CostCurrencyType); }

void StoreProduct::AskToConfirm(std::string title, std::string question) {
  // The popup may outlive this widget, for which reason it holds a Ref and tests it before the
  // call.
  auto& popup = ShowPopup<GenericPopup>([self = Ref(this)](const Popup::Results& result) {
    if (self && GenericPopup::WasConfirmed(result)) self->HandlePurchaseComplete();
  });
  popup.SetButtons("Confirm", "Cancel");
  popup.SetTitle(std::move(title));
  popup.SetText(std::move(question));
}

void StoreProduct::GrantGoods() {
  // Drawn once and used twice, so that the popup shows the very item that the wallet received.
  const std::string subType = GetProductTypeSubID();
  PlayerProfile::instance().wallet->GainCurrency(PurchaseQuantity, ProductCurrencyType, subType);
  ShowClaimCurrencyPopup(subType);
}

void AdBackedProduct::ListenForAds() {
  // Sets the button now, since the listener only hears of later changes. The fields that
  // RefreshAdOption reads must be ready.
  RefreshAdOption();
  RewardedAds::AddListener(this);
}

void AdBackedProduct::WatchAd() {
  PlayMenuClick();
  RewardedAds::Instance().ShowRewardedAd(*this, [this] { OnRewardedVideoWatched(); });
}

bool AdBackedProduct::DailyAdIsReady() const {
  // A product without an ad price is never ready, even when an ad is loaded.
  return hasAdCost && RewardedAds::Instance().AdsLoaded && PlayerAllowedToViewAd();
}
