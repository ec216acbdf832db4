// The base of everything that is sold: it knows its price and its goods, and how a purchase goes.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "engine/core.h"
#include "foundation/assets/buckets.h"
#include "menus/store/store_cost.h"
#include "services/ads/rewarded_ads.h"

class CurrencyIconUniversal;

class StoreProduct : public Component {
 public:
  virtual void OnButtonPurchase() = 0;
  virtual void HandlePurchaseFailed() {}
  // Takes the price and, if that succeeds, grants the goods.
  virtual void HandlePurchaseComplete();

  // The once-a-day ad, which is counted by ID.
  bool PlayerAllowedToViewAd() const;
  void AdWatched();

  // Draws the gear slot of materials, or the weapon of blueprints; empty for any other currency.
  std::string GetProductTypeSubID() const;
  void ShowClaimCurrencyPopup(const std::string& subType) const;

  Ostrel::CurrencyTypes ProductCurrencyType = Ostrel::CurrencyTypes::GOLD;
  Ref<SceneObject> Icon;  // holds, or carries, the reward icon
  Ref<Text> Price;
  Ref<Text> Title;
  Ref<Image> CostIcon;
  Asset<Ostrel::Utils::SpriteBucket> SpriteIcons;  // by CurrencySpriteName
  Event<> OnIAPurchaseStarted;
  Event<> OnIAPurchaseCompleted;
  Event<> OnIAPurchaseFailed;

  int PurchaseQuantity = 0;
  Ostrel::CurrencyTypes CostCurrencyType = Ostrel::CurrencyTypes::GOLD;
  int Cost = 0;
  std::string ID;
  bool hasAdCost = false;

 protected:
  static std::string DisplayName(Ostrel::CurrencyTypes currency);
  static void ShowNotEnough(const std::string& currencyName);

  // Keeps it and shows it.
  void SetCost(const StoreCost& cost);
  // Stretches a child of `Icon`, unseen, over the picture, so that a tap there describes the goods.
  void CoverPictureWith(CurrencyIconUniversal& icon);
  bool CanAfford() const;
  bool Pay();
  // "Confirm" leads to HandlePurchaseComplete.
  void AskToConfirm(std::string title, std::string question);
  // Puts the goods in the wallet, and shows them.
  void GrantGoods();
};

// A product that a rewarded ad may pay for. It keeps its ad button in step with the ad service.
class AdBackedProduct : public StoreProduct, public IAdsListener {
 public:
  void OnAdFailedToLoad() final { RefreshAdOption(); }
  void OnAdLoaded() final { RefreshAdOption(); }

 protected:
  void OnDestroy() override { RewardedAds::RemoveListener(this); }

  virtual void RefreshAdOption() = 0;
  virtual void OnRewardedVideoWatched() = 0;

  void ListenForAds();
  // Nothing comes of it while no ad is ready.
  void WatchAd();
  bool DailyAdIsReady() const;
};
