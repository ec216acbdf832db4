// Connects the game to the service through which energy packs are bought for real money.
#pragma once

#include <functional>
#include <vector>

#include "engine/core.h"
#include "services/sdk/purchase_sdk.h"

namespace Ostrel {

// It grants nothing itself and checks no receipts. A purchase is completed only once somebody has granted it,
// and the grant is on the disk.
class InAppPurchaseHandler final : public Component, public Purchasing::IStoreListener {
 public:
  using Product = Purchasing::Product;

  static constexpr const char* kCatalogPath = "Store/IAPProductCatalog.json";

  static bool Initialized();
  // Null until the service is ready.
  static const std::vector<Product>* Products();

  // One purchase is tracked at a time. At most one of the callbacks runs, and only while `buyer` is there.
  static void MakePurchase(const Product& product, Tracked& buyer, std::function<void()> OnPurchaseCompleted,
                           std::function<void()> OnPurchaseFailed);

  // Offers `grant` the purchases that nobody was waiting for, such as one left from an earlier run: now, and
  // whenever another comes while `owner` is there. Those for which it answers true are completed.
  static void GrantPendingPurchases(Tracked& owner, std::function<bool(const Product&)> grant);

  // Where the game notes the purchases it has granted, so that one the store reports again, because the game
  // ended before the store heard that it was granted, is completed without being granted twice. A purchase is
  // completed only once its grant is on the disk: until then the store keeps it pending, and reports it again
  // at the next start, where the ledger tells whether the grant got there.
  struct Ledger {
    std::function<bool(const std::string& transactionID)> wasGranted;
    // Runs the grant, and when it answers true notes the purchase, all of it as one commit. True when that
    // is on the disk.
    std::function<bool(const std::string& transactionID, const std::function<bool()>& grant)> grant;
    // Whether everything granted so far is on the disk.
    std::function<bool()> allSaved;
  };
  static void KeepLedger(Ledger ledger);
  // The transactions that the store holds pending, of those that this run has heard of. The ledger must not
  // forget them: the store will report each again.
  static std::vector<std::string> PendingTransactions();

  void OnInitialized(const std::vector<Product>& products) override;
  void OnInitializeFailed(const std::string& reason, const std::string& message) override;
  Purchasing::ProcessingResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, const std::string& reason,
                        const std::string& message) override;

 protected:
  void OnCreate() override;

 private:
  struct Purchase {
    std::string productId;
    Ref<Tracked> buyer;
    std::function<void()> OnPurchaseCompleted;
    std::function<void()> OnPurchaseNOTCompleted;
  };

  Routine LoadCatalog();
  void OnIAPCatalogLoaded(const Purchasing::Configuration& configuration);
  // Ends the purchase in progress, if it is for `product`.
  Purchase TakePurchaseOf(const Product& product);
  bool Grant(const Product& product);

  std::optional<std::vector<Product>> products_;
  Purchase purchase_;
  std::vector<Product> pending_;
  Ref<Tracked> granter_;
  std::function<bool(const Product&)> grant_;
};

}  // namespace Ostrel
