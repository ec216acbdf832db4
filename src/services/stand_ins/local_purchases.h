// Stands in for the in-app purchase service: a dialog that charges nothing.
#pragma once

#include "services/sdk/purchase_sdk.h"
#include "services/stand_ins/stand_in.h"

// Like a real store it remembers a purchase, in the save folder, until the game has completed or confirmed
// it.
class LocalPurchases final : public StandIn, public Purchasing::PurchaseSdk {
 public:
  // Titles and prices, which a real store keeps on its own side.
  static constexpr const char* kListingsPath = "Store/StandInListings.json";
  // A purchase a line: the product's identifier and, after a space, the purchase's.
  static constexpr const char* kUnfinishedFileName = "unfinished-purchases.txt";

  void StartCore(const std::string& environment, std::function<void()> started) override;
  void Initialize(Ref<Purchasing::IStoreListener> listener,
                  const Purchasing::Configuration& configuration) override;
  void InitiatePurchase(const Purchasing::Product& product) override;
  void ConfirmPendingPurchase(const Purchasing::Product& product) override;

 private:
  void Connect(const Purchasing::Configuration& configuration);
  void Charge(const Purchasing::Product& product);
  struct Unfinished {
    std::string productID;
    std::string transactionID;  // empty in a file of an earlier build
  };

  void Report(Purchasing::Product product, std::string transactionID);
  void Refuse(const Purchasing::Product& product, std::string reason, std::string message = {});
  void SaveUnfinished() const;

  Ref<Purchasing::IStoreListener> listener_;
  std::vector<Unfinished> unfinished_;
};
