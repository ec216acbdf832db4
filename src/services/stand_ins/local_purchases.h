// Stands in for the in-app purchase service: a dialog that charges nothing.
#pragma once

#include <optional>
#include <string_view>
#include <system_error>

#include "services/sdk/purchase_sdk.h"
#include "services/stand_ins/stand_in.h"

// Like a real store it remembers a purchase, in the save folder, until the game has completed or confirmed
// it. A purchase that it cannot remember it does not take.
class LocalPurchases final : public StandIn, public Purchasing::PurchaseSdk {
 public:
  // Titles and prices, which a real store keeps on its own side.
  static constexpr const char* kListingsPath = "Store/StandInListings.json";
  // A purchase a line: the product's identifier, after a space the purchase's, and after " #" a check of the
  // two, by which a line that was cut short or changed is told from a purchase. The lines of earlier builds
  // have no check, and those of the earliest no purchase identifier either.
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
    std::string transactionID;  // empty in a file of the earliest build
  };
  // None for a damaged line. `ended`: a line break follows it.
  static std::optional<Unfinished> Parse(std::string_view line, bool ended);

  void Report(Purchasing::Product product, std::string transactionID);
  void Refuse(const Purchasing::Product& product, std::string reason, std::string message = {});
  void LoadUnfinished();
  // Replaces the file with `unfinished_`, and logs what failed. `replaced` tells whether the file may hold
  // the new list even so.
  std::error_code SaveUnfinished(bool* replaced = nullptr) const;

  Ref<Purchasing::IStoreListener> listener_;
  std::vector<Unfinished> unfinished_;
  // The file could not be read, or held damage that could not be kept aside: this run does not replace it.
  bool leaveFileAsItIs_ = false;
};
