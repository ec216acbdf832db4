/*
 * Sells chests that each draw one random star, with a fixed rarity due after a set number of
 * chests. `Initialize` must run first, as the prices, chances and counter come from it. A purchase
 * goes through `Buy`, which checks the wallet, while a watched ad skips both that check and the
 * payment. Both paths end in `HandleChestPurchaseComplete`, which draws the stars, moves
 * `claimCounter` and stores it in the profile under `ID`.
 */
#include "menus/store/store_star_chest_item.h"

#include <algorithm>

#include "foundation/text.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "menus/store/star_chest_info_popup.h"
#include "player/library/star_rank_roll.h"
#include "player/profile/player_profile.h"

using namespace Ostrel;

void StoreStarChestItem::Initialize(std::string id, std::string title, std::string iconName,
                                    std::string_view cost1, std::string_view cost2, int ad,
                                    std::string_view guarantee, std::vector<float> chances) {
  ID = std::move(id);
  Title->text = std::move(title);
  icon = std::move(iconName);
  ItemIcon->sprite = IAPSprites->Get(icon);
  drops = std::move(chances);
  SetCost(StoreCost::Parse(cost1));

  const StoreCost bundle = StoreCost::Parse(cost2);
  CostCurrency2 = bundle.currency;
  Cost2 = bundle.amount;
  buyManyAmount = ParseInt(bundle.extra);

  // `ID` must be set by now, since the saved counter is looked up by it, and the text below needs
  // what this reads.
  ReadGuarantee(guarantee);
  UpdateAttemptsToGuaranteedText();
  hasAdCost = ad == 1;
  ListenForAds();
}

void StoreStarChestItem::ReadGuarantee(std::string_view guarantee) {
  const std::vector<std::string> fields = Split(guarantee, ',');
  attempts = ParseInt(fields.front());
  // "10,5" makes `attempts` 10 and `guaranteedRarity` 5. With fewer than 1 attempt, the upper
  // bound of the clamp below would be negative.
  if (fields.size() < 2 || attempts < 1) throw FormatError(FormatText("'{0}' is not a guarantee", guarantee));
  guaranteedRarity = ParseInt(fields[1]);

  // The catalog may have lowered `attempts` since the counter was saved; then the next chest is the one.
  const auto& counters = PlayerProfile::instance().profileData->starChestClaimCounters;
  claimCounter = counters.contains(ID) ? std::clamp(counters.at(ID), 0, attempts - 1) : 0;
}

void StoreStarChestItem::OnButtonPurchase() {
  PlayMenuClick();
  Buy(1, Cost, CostCurrencyType);
}

void StoreStarChestItem::OnChestPressed() {
  auto& popup = ShowPopup<StarChestInfoPopup>([self = Ref(this)](const Popup::Results& result) {
    const auto* choice = dynamic_cast<const StarChestInfoPopup::StarChestInfoPopupResult*>(&result);
    if (!self || !choice || choice->wasCanceled) return;
    // One chest goes at the single price; from two on, `Cost2` pays for the whole bundle, not for
    // each chest.
    if (choice->chestsBought < 2) return self->OnButtonPurchase();
    self->Buy(choice->chestsBought, self->Cost2, self->CostCurrency2);
  });
  popup.Init(icon, Title->text, guaranteedRarity, claimCounter, attempts, Cost, Cost2, CostCurrencyType,
             CostCurrency2, buyManyAmount, drops);
  PlayMenuClick();
}

void StoreStarChestItem::Buy(int numChests, int cost, CurrencyTypes currencyType) {
  if (!PlayerProfile::instance().wallet->CanAfford(cost, currencyType))
    return ShowNotEnough(ToText(currencyType));
  HandleChestPurchaseComplete(numChests, cost, currencyType, false);
}

void StoreStarChestItem::OnRewardedVideoWatched() {
  const Ostrel::Exchange exchange;
  AdWatched();
  UpdateAdButtonState();
  HandleChestPurchaseComplete(1, Cost, CostCurrencyType, true);
}

void StoreStarChestItem::HandleChestPurchaseComplete(int numChestsBought, int cost,
                                                     CurrencyTypes currencyType, bool watchedAd) {
  const Ostrel::Exchange exchange;
  PlayerProfile& profile = PlayerProfile::instance();
  // A failed payment ends here, before the popup opens and before the counter moves.
  if (!watchedAd && !profile.wallet->Spend(cost, currencyType)) return;

  auto& claim = ShowPopup<ClaimItemsPopup>();
  for (int chest = 0; chest < numChestsBought; ++chest) {
    const ItemPtr star = ItemLibrary::instance().CreateRandomStarItem(DrawRarity(), profile.level());
    UpDateClimCounter();
    if (!star) continue;
    profile.inventory->ReceiveItem(star, true);
    claim.AddItem(star);
  }
  UpdateAttemptsToGuaranteedText();
}

int StoreStarChestItem::DrawRarity() {
  // With `attempts` at 10 and the counter at 0, nine chests roll by `drops`; the tenth returns the
  // guaranteed rarity and starts the count over.
  if (++claimCounter < attempts) return RollStarRank(drops, 100);
  claimCounter = 0;
  return guaranteedRarity;
}

void StoreStarChestItem::UpdateAttemptsToGuaranteedText() {
  // The counter stays below `attempts`, so the difference is at least 1, which stands for the very
  // next chest.
  SubHeader->text = GuaranteeText(attempts - claimCounter, "\n", guaranteedRarity) + "</color>";
}

void StoreStarChestItem::UpDateClimCounter() {
  ProfileData& data = *PlayerProfile::instance().profileData;
  data.starChestClaimCounters.insert_or_assign(ID, claimCounter);
  data.Save();
}
