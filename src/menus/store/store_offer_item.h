// A lasting benefit that is bought once.
#pragma once

#include "foundation/widgets/ui_deck.h"
#include "menus/store/store_product.h"

class StoreOfferItem final : public StoreProduct {
 public:
  // False for an offer that the game does not know.
  static bool IsBought(std::string_view id);

  // Throws FormatError for a malformed cost, which is not read once the offer is bought.
  void Initialize(std::string id, std::string title, std::string_view cost, bool bought);

  void OnButtonPurchase() override;
  void HandlePurchaseComplete() override;

  Ref<Ostrel::Utils::UI::UIDeck> stateDeck;  // "Bought" and "NotBought"
};
