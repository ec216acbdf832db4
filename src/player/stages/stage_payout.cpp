/*
 * Turns a stage's drop record into a map by currency and grants it to the player's profile. Pay
 * works on its own copy of the map, fills in the sub-types it draws, adds the star items it
 * creates and returns the whole as the record of what was paid.
 */
#include "player/stages/stage_payout.h"

#include "player/profile/player_profile.h"

using Ostrel::CurrencyTypes;

StagePayout::Drops StagePayout::DropsOf(const StageEconomy::Drop& drop) {
  using enum CurrencyTypes;
  Drops drops{{GOLD, {drop.gold}},
              {EXPERIENCE, {drop.exp}},
              {MATERIALS, {drop.material}},
              {BLUEPRINTS, {drop.blueprint}},
              {STARS, {drop.star}}};
  std::erase_if(drops, [](const auto& entry) { return entry.second.amount <= 0; });
  return drops;
}

StagePayout StagePayout::Pay(Drops drops, int stageNumber) {
  Ostrel::PlayerProfile& profile = Ostrel::PlayerProfile::instance();
  // Repeated here because a caller may build or change the map itself, and the star draw below
  // needs an amount of at least 1.
  std::erase_if(drops, [](const auto& entry) { return entry.second.amount <= 0; });
  StagePayout paid{.drops = std::move(drops)};
  // The map is sorted by enum value, so the order of granting comes from kOrder. A currency
  // missing there would not be granted.
  for (const CurrencyTypes currency : kOrder) {
    const auto found = paid.drops.find(currency);
    if (found == paid.drops.end()) continue;
    DropValue& drop = found->second;
    if (currency == CurrencyTypes::EXPERIENCE) {
      // The levels it reaches pay their rewards and unlock their weapons here, before anything is drawn.
      profile.GainExp(drop.amount);
    } else if (currency == CurrencyTypes::STARS) {
      // The upper bound is exclusive: an amount of 3 gives 1, 2 or 3 stars.
      const int count = Random::Range(1, drop.amount + 1);
      for (int star = 0; star < count; ++star) {
        const int rank = StageEconomy::GetRandomStarLevelForStage(stageNumber);
        // A rank that no star kind of the player's level has is skipped.
        if (Ostrel::ItemPtr item =
                Ostrel::ItemLibrary::instance().CreateRandomStarItem(rank, profile.level())) {
          // Comes before the move, which leaves item empty.
          profile.inventory->ReceiveItem(item, true);
          paid.stars.push_back(std::move(item));
        }
      }
    } else {
      if (drop.subID.empty() && currency == CurrencyTypes::MATERIALS)
        drop.subID = Ostrel::PlayerInventory::GetRandomMaterialID();
      if (drop.subID.empty() && currency == CurrencyTypes::BLUEPRINTS)
        drop.subID = profile.inventory->GetRandomBlueprintID();
      // drop refers into paid.drops, so a sub-type drawn above also reaches the caller.
      profile.wallet->GainCurrency(drop.amount, currency, drop.subID);
    }
  }
  return paid;
}
