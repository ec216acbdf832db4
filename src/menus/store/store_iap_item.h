// A pack of energy that is sold for real money.
#pragma once

#include <optional>

#include "menus/store/store_product.h"
#include "services/sdk/purchase_sdk.h"

class StoreIAPItem final : public StoreProduct {
 public:
  // What its first payout grants, without the fraction; none when that is not energy.
  static std::optional<int> EnergyIn(const Purchasing::Product& product);

  StoreIAPItem() { ProductCurrencyType = Ostrel::CurrencyTypes::ENERGY; }

  // For a product that grants energy.
  void Initialize(const Purchasing::Product& product, Asset<Sprite> picture, CurrencyIconUniversal& icon);

  void OnButtonPurchase() override;
  void HandlePurchaseFailed() override { OnIAPurchaseFailed.Raise(); }
  void HandlePurchaseComplete() override;

  std::optional<Purchasing::Product> Product;
  Ref<Text> Quantity;
  Ref<Image> IAPIconImage;
};
