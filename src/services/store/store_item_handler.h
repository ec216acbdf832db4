// The catalog of what the store sells for in-game currency or for a rewarded ad.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Ostrel {

// Costs stay texts here, as in "platinum,50"; the store's widgets read them.
class StoreItemHandler final : public Component {
 public:
  struct CurrencyProductInfo {
    std::string id;
    std::string titel;
    std::string cost;  // currency, amount and, for a pack that an ad buys once a day, "ad"
    int quantity = 0;
    bool enabled = false;
  };
  // The packs that grant one currency.
  struct StoreProduct {
    std::string type;
    std::vector<CurrencyProductInfo> products;
  };
  struct StoreCurrencyProducts {
    std::vector<StoreProduct> storeCurrencyProducts;
  };

  struct StoreChestProductInfo {
    std::string id;
    std::string icon;
    std::string title;
    std::string cost1;
    std::string cost2;  // currency, amount and the size of the bundle
    int ad = 0;
    std::string attempts;           // "N,R": every N-th chest is a star of rarity R
    std::vector<float> dropchance;  // in percent, from rarity 1 up
  };
  struct StoreChestProducts {
    std::vector<StoreChestProductInfo> starChests;
  };

  struct StoreOfferInfo {
    std::string id;
    std::string title;
    std::string cost;
  };
  struct StoreOffers {
    std::vector<StoreOfferInfo> offers;
  };

  void Initialize();
  bool Initialized() const { return initialized_; }

  const std::vector<StoreProduct>& GetCurrencyProducts() const { return storeProducts.storeCurrencyProducts; }
  const std::vector<StoreChestProductInfo>& GetChestProducts() const { return storeChestProducts.starChests; }
  const std::vector<StoreOfferInfo>& GetOffers() const { return storeOffers.offers; }

  // The catalog's path in the packaged data.
  std::string StoreItemsJSON = "Store/StoreItems.json";

 protected:
  void OnCreate() override { Initialize(); }

 private:
  StoreCurrencyProducts storeProducts;
  StoreChestProducts storeChestProducts;
  StoreOffers storeOffers;
  bool initialized_ = false;
};

}  // namespace Ostrel
