// A chest of one random star, sold singly or in a bundle. Every so many chests hold a star of a fixed rarity.
#pragma once

#include <vector>

#include "menus/store/store_product.h"

class StoreStarChestItem final : public AdBackedProduct {
 public:
  // Throws FormatError for a malformed cost or guarantee.
  void Initialize(std::string id, std::string title, std::string iconName, std::string_view cost1,
                  std::string_view cost2, int ad, std::string_view guarantee, std::vector<float> chances);

  // Buys one chest, and asks for no confirmation.
  void OnButtonPurchase() override;
  void OnButtonWatchAdClick() { WatchAd(); }
  void OnChestPressed();

  // Nothing is granted when the price cannot be paid.
  void HandleChestPurchaseComplete(int numChestsBought, int cost, Ostrel::CurrencyTypes currencyType,
                                   bool watchedAd);

  void UpdateAttemptsToGuaranteedText();
  void UpdateAdButtonState() { AdButton->SetActive(DailyAdIsReady()); }
  void UpDateClimCounter();

  Ref<Text> SubHeader;
  Ref<Image> ItemIcon;
  Asset<Ostrel::Utils::SpriteBucket> IAPSprites;  // the chests' pictures
  Ref<SceneObject> AdButton;

 protected:
  void RefreshAdOption() override { UpdateAdButtonState(); }
  void OnRewardedVideoWatched() override;

 private:
  void ReadGuarantee(std::string_view guarantee);
  void Buy(int numChests, int cost, Ostrel::CurrencyTypes currencyType);
  // Counts a chest towards the guarantee.
  int DrawRarity();

  int claimCounter = 0;  // chests since the last guaranteed one
  int guaranteedRarity = 0;
  int attempts = 0;
  Ostrel::CurrencyTypes CostCurrency2 = Ostrel::CurrencyTypes::GOLD;
  int Cost2 = 0;
  int buyManyAmount = 0;
  std::string icon;
  std::vector<float> drops;  // in percent, from rarity 1 up
};
