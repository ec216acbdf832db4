/*
 * Sells offers that can be owned once, with a flag in the profile as the record. IsBought reads
 * the flag for the widget's first state, and a confirmed purchase sets it through the same lookup.
 * No goods are granted; the flag is the whole benefit recorded here.
 */
#include "menus/store/store_offer_item.h"

#include "menus/menu_helpers.h"
#include "menus/popups/generic_popup.h"
#include "menus/popups/popup_manager.h"
#include "player/profile/player_profile.h"

using namespace Ostrel;

namespace {

// The profile's record of the offer; null for an unknown one.
bool* BoughtFlag(std::string_view id) {
  ProfileData& data = *PlayerProfile::instance().profileData;
  // A new offer needs a line here, or it counts as never bought and its purchase is refused.
  if (id == "offer_fastforward") return &data.boughtFastForward;
  if (id == "offer_staminaspeed") return &data.boughtStaminaSpeed;
  return nullptr;
}

}  // namespace

bool StoreOfferItem::IsBought(std::string_view id) {
  const bool* bought = BoughtFlag(id);
  return bought && *bought;
}

void StoreOfferItem::Initialize(std::string id, std::string title, std::string_view cost, bool bought) {
  ID = std::move(id);
  Title->text = std::move(title);
  stateDeck->SetState(bought ? "Bought" : "NotBought");
  if (!bought) SetCost(StoreCost::Parse(cost));
}

void StoreOfferItem::OnButtonPurchase() {
  if (CanAfford()) {
    AskToConfirm("Confirm Purchase", "Are you sure you want to buy<br>" + Title->text + "?");
  } else {
    ShowToast("You don't have enough " + DisplayName(CostCurrencyType));
  }
  PlayMenuClick();
}

void StoreOfferItem::HandlePurchaseComplete() {
  const Ostrel::Exchange exchange;
  bool* bought = BoughtFlag(ID);
  if (!bought) return Log::Error("The offer '{}' is unknown and cannot be bought", ID);
  // The flag is tested before Pay, so a second confirmation is not charged. A failed payment
  // leaves the offer unbought.
  if (*bought || !Pay()) return;
  *bought = true;
  // Saved before the popup opens, so the purchase does not hang on the player closing it.
  PlayerProfile::instance().profileData->Save();
  stateDeck->SetState("Bought");

  auto& popup = ShowPopup<GenericPopup>();
  popup.SetButtons("Continue");
  popup.SetTitle("Purchase Successful");
  popup.SetText(Title->text);
}
