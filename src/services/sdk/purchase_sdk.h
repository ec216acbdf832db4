// What the game needs of an in-app purchase service. Every answer comes later, on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Purchasing {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct Payout {
  std::string type;
  std::string subtype;
  double quantity = 0;
  std::string data;
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::map<std::string, std::vector<std::string>> storeIDs;  // from a store's own identifier to that store
  std::vector<Payout> payouts;
};

struct Product {
  ProductDefinition definition;
  std::string localizedTitle;
  std::string localizedPriceString;
  double localizedPrice = 0;
  // The store's name for one purchase of the product; empty in the catalogue.
  std::string transactionID;
};

struct Configuration {
  std::string store;
  std::vector<ProductDefinition> products;
};

// A pending purchase is reported again at every start, until it is confirmed.
enum class ProcessingResult { Complete, Pending };

class IStoreListener {
 public:
  virtual void OnInitialized(const std::vector<Product>& products) = 0;
  // `message` may be empty; so it may for a failed purchase.
  virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
  virtual ProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, const std::string& reason,
                                const std::string& message) = 0;

 protected:
  ~IStoreListener() = default;
};

class PurchaseSdk {
 public:
  // The game-services core, which must have started before Initialize.
  virtual void StartCore(const std::string& environment, std::function<void()> started) = 0;
  virtual void Initialize(Ref<IStoreListener> listener, const Configuration& configuration) = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual void ConfirmPendingPurchase(const Product& product) = 0;

 protected:
  ~PurchaseSdk() = default;
};

}  // namespace Purchasing
