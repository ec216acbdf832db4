// The popups that sell a little stamina or tech on the spot, for a price or an ad. They stay open afterwards.
#pragma once

#include "menus/popups/popup.h"
#include "menus/store/store_product.h"

// `Icon` carries the reward icon itself.
class StoreRefillItem : public AdBackedProduct {
 public:
  void Init(std::string_view cost, std::string title, int quanity);

  void OnButtonPurchase() final;
  void OnAdButtonPressed() { WatchAd(); }

  Ref<SceneObject> AdButton;
};

// Its ads have no daily cap.
class StoreStaminaItem final : public StoreRefillItem {
 public:
  StoreStaminaItem();

 protected:
  void RefreshAdOption() override { AdButton->SetActive(RewardedAds::Instance().AdsLoaded); }
  void OnRewardedVideoWatched() override;
};

class StoreTechItem final : public StoreRefillItem {
 public:
  static constexpr const char* kID = "StoreTechItem";

  StoreTechItem();

 protected:
  void RefreshAdOption() override { AdButton->SetActive(DailyAdIsReady()); }
  void OnRewardedVideoWatched() override;
};

class BuyStaminaPopup final : public Ostrel::Popup {
 public:
  using Popup::Initialize;
  void Initialize(std::string_view cost, std::string title, int quanity) {
    staminaItem->Init(cost, std::move(title), quanity);
  }

  Ref<StoreStaminaItem> staminaItem;
};

class BuyTechPopup final : public Ostrel::Popup {
 public:
  using Popup::Initialize;
  void Initialize(std::string_view cost, std::string title, int quanity) {
    techItem->Init(cost, std::move(title), quanity);
  }

  Ref<StoreTechItem> techItem;
};
