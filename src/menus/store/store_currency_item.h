// A pack of one currency, sold for another or, once a day, for an ad.
#pragma once

#include <array>

#include "foundation/widgets/ui_deck.h"
#include "menus/store/store_product.h"

class StoreCurrencyItem final : public AdBackedProduct {
 public:
  // Throws FormatError for a malformed type or cost.
  void Initialize(std::string id, std::string_view type, std::string_view cost, std::string title,
                  int quanity, CurrencyIconUniversal& icon, int discountPercentage);

  void OnButtonPurchase() override;
  void OnButtonWatchAdClick() { WatchAd(); }
  void UpdatePurchaseButtonState() { ButtonDeck->SetState(DailyAdIsReady() ? "Ad" : "Purchase"); }

  Ref<Image> ItemIcon;
  Ref<Text> ItemQuantity;
  Ref<Ostrel::Utils::UI::UIDeck> ButtonDeck;
  Ref<Text> DiscountText;
  std::array<Ref<SceneObject>, 2> DiscountObjects;
  // The large picture: the one that `packSprites` holds under the pack's ID, or else the currency's.
  Ref<Image> packImage;
  Asset<Ostrel::Utils::SpriteBucket> packSprites;

 protected:
  void RefreshAdOption() override { UpdatePurchaseButtonState(); }
  void OnRewardedVideoWatched() override;
};
