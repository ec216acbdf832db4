/*
 * Holds the UIDs of the equipped stars and looks the stars up in the profile's inventory whenever
 * they are needed. A star that has left the inventory thus reads as missing, though its UID stays
 * in place. Equipping and unequipping change the UIDs and drop the stashed summary, which
 * GetLoadoutSummary rebuilds on the next request and GetModifiedAttack builds on. Code that writes
 * to the slots directly does not drop it.
 */
#include "player/loadouts/loadout.h"

#include "engine/core/log.h"
#include "foundation/text/rounding.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

constexpr int kNoPosition = -1;

bool IsPosition(int position) { return position >= 0 && position < LoadoutSlot::kPositions; }

// None for a vacant position, and for a star that has left the inventory.
ItemPtr ItemWith(const std::string& uid) {
  return uid.empty() ? nullptr : PlayerProfile::instance().inventory->GetItemWithUID(uid);
}

template <class Predicate>
int FirstPosition(const LoadoutSlot& slot, Predicate matches) {
  const auto found = std::ranges::find_if(slot.items, matches);
  return found != slot.items.end() ? static_cast<int>(found - slot.items.begin()) : kNoPosition;
}

int PositionOf(const LoadoutSlot& slot, std::string_view uid) {
  return FirstPosition(slot, [&](const std::string& held) { return held == uid; });
}

}  // namespace

Loadout Loadout::EmptyLoadout() {
  Loadout loadout;
  // Each wearable slot gets an entry with its positions vacant, so that walking the slots meets
  // all of them.
  for (const LoadoutSlotType slot : kWearableSlots) loadout.slots[slot] = {};
  return loadout;
}

void Loadout::EquipItem(const InventoryItem& item, int position) {
  if (!IsPosition(position)) {
    Log::Error("loadout slot position is outside the array");
    return;
  }
  slots[item.slot].items[position] = item.itemUID;
  // The summary was added up from the previous stars; without this the attack would stay as it
  // was.
  stashedSummary.reset();
}

int Loadout::EquipInFirstAvaliblePosition(const InventoryItem& item) {
  if (item.itemType != ItemType::STAR) return kNoPosition;

  const LoadoutSlot& slot = slots[item.slot];
  // Matching by kind comes first, so a slot does not gather two stars of one kind while others are
  // vacant. The rank is not compared: a lower star replaces a higher one, and callers who mind can
  // ask HaveBetterStarEquipped beforehand.
  int position = FirstPosition(slot, [&](const std::string& uid) {
    const ItemPtr equipped = ItemWith(uid);
    return equipped && equipped->libraryID == item.libraryID;
  });
  // Vacant means an empty UID here; a UID whose star has left the inventory still holds its
  // position.
  if (position == kNoPosition) position = PositionOf(slot, "");
  if (position != kNoPosition) EquipItem(item, position);
  return position;
}

int Loadout::UnequipItem(const InventoryItem& item) {
  stashedSummary.reset();
  // All slots are searched by UID, whatever slot the item names, and the search ends at the first
  // match.
  for (auto& [type, slot] : slots) {
    if (const int position = PositionOf(slot, item.itemUID); position != kNoPosition) {
      slot.items[position].clear();
      return position;
    }
  }
  return kNoPosition;
}

std::vector<int> Loadout::EquippedRanksOfKind(const InventoryItem& item) const {
  // Other item types and a slot that the loadout lacks give no ranks, so both comparisons answer
  // false for them.
  if (item.itemType != ItemType::STAR || !slots.contains(item.slot)) return {};

  std::vector<int> ranks;
  for (const std::string& uid : slots.at(item.slot).items) {
    const ItemPtr equipped = ItemWith(uid);
    if (equipped && equipped->libraryID == item.libraryID) ranks.push_back(equipped->level);
  }
  return ranks;
}

bool Loadout::HaveBetterStarEquipped(const InventoryItem& item) const {
  return std::ranges::any_of(EquippedRanksOfKind(item), [&](int rank) { return rank > item.level; });
}

bool Loadout::HaveEqualStarEquipped(const InventoryItem& item) const {
  return std::ranges::count(EquippedRanksOfKind(item), item.level) > 0;
}

bool Loadout::IsItemEquipped(std::string_view uid) const {
  for (const auto& [type, slot] : slots) {
    if (PositionOf(slot, uid) != kNoPosition) return true;
  }
  return false;
}

ItemPtr Loadout::GetItem(LoadoutSlotType slot, int position) {
  const LoadoutSlot& positions = slots[slot];
  return IsPosition(position) ? ItemWith(positions.items[position]) : nullptr;
}

std::vector<ItemPtr> Loadout::GetItems(LoadoutSlotType slot) {
  std::vector<ItemPtr> items;
  for (const std::string& uid : slots[slot].items) items.push_back(ItemWith(uid));
  return items;
}

int Loadout::GetEmptyPositionInSlot(LoadoutSlotType slot) {
  // Unlike the search in EquipInFirstAvaliblePosition, this also counts a position whose star has
  // left the inventory.
  return FirstPosition(slots[slot], [](const std::string& uid) { return !ItemWith(uid); });
}

int Loadout::AverageRank(LoadoutSlotType slot) {
  float sum = 0;
  for (const ItemPtr& item : GetItems(slot)) sum += item ? item->level : 0;
  // Vacant positions count as rank 0 and the divisor stays 5: ranks 5, 5 and 4 give 14 / 5 = 2.8,
  // rounded to 3. An empty slot gives 1, the lowest result.
  return std::max(RoundToInt(sum / LoadoutSlot::kPositions), 1);
}

const LoadoutSummary& Loadout::GetLoadoutSummary() const {
  if (stashedSummary) return *stashedSummary;

  // The summary is filled in place, inside the stash, so the returned reference stays valid until
  // the stash is reset.
  LoadoutSummary& summary = stashedSummary.emplace();
  for (const auto& [type, slot] : slots) {
    for (const std::string& uid : slot.items) {
      const ItemPtr item = ItemWith(uid);
      // A position adds nothing when its star is gone from the inventory or its kind is not in the
      // library.
      const LibraryStar* star = item ? item->GetLibraryItem<LibraryStar>() : nullptr;
      if (star) summary.AddItem(*star, item->level);
    }
  }
  return summary;
}

// Percentages are summed into one factor that applies to the base attack alone, and the flat bonus
// is added after it. A base of 200 with 50 percent and a bonus of 30 gives 200 * 1.5 + 30 = 330.
// Both sums saturate, so large bonuses cannot wrap round to a negative attack.
int Loadout::GetModifiedAttack(int baseAttack) const {
  int bonus = 0;
  float factor = 1;
  GetLoadoutSummary().ForEachStat("loadout", [&](const std::string& stat, float value) {
    if (stat == "atk") bonus = SaturatingAdd(bonus, TruncateToInt(value));
    if (stat == "atk_percent") factor += value / 100;
  });
  return SaturatingAdd(bonus, FloorToInt(factor * baseAttack));
}

}  // namespace Ostrel
