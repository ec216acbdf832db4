/*
 * Builds player profiles in code and saves them, so that a test can start from a known past. The
 * rich profile is made on top of the returning one, in a second exchange that raises item levels,
 * fills the wallet and hands out stars before it saves. GiveStar works on the live PlayerProfile
 * instance, so a profile has to exist before it is called.
 */
#include "app/saved_profiles.h"

using namespace Ostrel;

namespace {

void FillWallet(PlayerWallet& wallet) {
  using enum CurrencyTypes;
  for (const auto& [type, amount] :
       {std::pair(GOLD, 85'000), {PLATINUM, 4'200}, {TECH, 60}, {ENERGY, 300}, {QF_CONSUMABLE, 8}}) {
    wallet.GainCurrency(amount, type);
  }
  for (const LoadoutSlotType slot : kWearableSlots) wallet.GainCurrency(120, MATERIALS, EnumName(slot));
  for (const auto& weapon : ItemLibrary::instance().weaponList)
    wallet.GainCurrency(150, BLUEPRINTS, weapon.ID);
}

// Two of every kind, of ranks that vary; the better one of most kinds is worn.
void GiveStars(Loadout& loadout) {
  int count = 0;
  for (const LibraryStar& kind : ItemLibrary::instance().starList) {
    ++count;
    const LoadoutSlotType slot =
        kind.possibleSlot == LoadoutSlotType::ANY ? kWearableSlots[count] : kind.possibleSlot;
    GiveStar(kind.ID, kind.minRank, slot)->isNew = count % 5 == 0;
    // With count 1 this copy gets rank 3, with count 5 rank 7 and with count 6 rank 2, unless the
    // kind starts higher.
    const ItemPtr better = GiveStar(kind.ID, std::max(kind.minRank, 2 + count % 6), slot);
    if (count % 3 != 0) loadout.EquipInFirstAvaliblePosition(*better);
  }
}

}  // namespace

// One commit, so that a test may also call it while the game runs.
PlayerProfile& SaveReturningProfile(int stagesWon, int level) {
  PlayerProfile& profile = PlayerProfile::EnsureInitialized();
  Exchange::Make([&] {
    ProfileData& data = *profile.profileData;
    data.playerName = "Commander_4711";
    data.sessionCounter = 3;
    // Level 14 reads entry 12 and adds one point to be past it. Level 1 would read entry -1, so it
    // is skipped.
    if (level > 1) profile.GainExp(data.expTable.expTable.at(level - 2) + 1);
    for (int stage = 0; stage < stagesWon; ++stage) profile.progression->CompleteStage(stage, 0.75f);
    profile.Save();
  });
  return profile;
}

PlayerProfile& SaveRichProfile() {
  PlayerProfile& profile = SaveReturningProfile(12, 14);
  Exchange::Make([&] {
    int count = 0;
    // Must come before GiveStars, or the stars would lose their ranks to this cycle of 3 to 8.
    for (const ItemPtr& item : profile.inventory->items) item->level = 3 + count++ % 6;
    FillWallet(*profile.wallet);
    GiveStars(profile.loadouts->GetActiveLoadout());
    profile.Save();
  });
  return profile;
}

ItemPtr GiveStar(std::string_view kind, int rank, LoadoutSlotType slot) {
  auto star = std::make_shared<InventoryItem>(std::string(kind), ItemType::STAR, slot);
  star->level = rank;
  star->isNew = false;
  Exchange::Make([&] { PlayerProfile::instance().inventory->ReceiveItem(star, false); });
  return star;
}
