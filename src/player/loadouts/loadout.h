// One arrangement of stars: five positions in each of the six gear slots.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/serializable_dictionary.h"
#include "player/inventory/inventory_item.h"
#include "player/loadouts/loadout_summary.h"

namespace Ostrel {

struct LoadoutSlot {
  static constexpr int kPositions = 5;

  std::array<std::string, kPositions> items;  // item UIDs; empty for a vacant position
};

// Operations that give a position give -1 where there is none. Saving is left to the caller.
class Loadout {
 public:
  static Loadout EmptyLoadout();

  void EquipItem(const InventoryItem& item, int position);
  // Takes the place of a star of the same kind, or else the first vacant one.
  int EquipInFirstAvaliblePosition(const InventoryItem& item);
  int UnequipItem(const InventoryItem& item);

  // Both compare with the stars of the same kind in the item's slot.
  bool HaveBetterStarEquipped(const InventoryItem& item) const;
  bool HaveEqualStarEquipped(const InventoryItem& item) const;
  bool IsItemEquipped(const InventoryItem& item) const { return IsItemEquipped(item.itemUID); }
  bool IsItemEquipped(std::string_view uid) const;

  ItemPtr GetItem(LoadoutSlotType slot, int position);
  // One entry a position, empty where there is no star.
  std::vector<ItemPtr> GetItems(LoadoutSlotType slot);
  int GetEmptyPositionInSlot(LoadoutSlotType slot);
  int AverageRank(LoadoutSlotType slot);

  // Good until the next equip or unequip; copy it to keep it.
  const LoadoutSummary& GetLoadoutSummary() const;
  int GetModifiedAttack(int baseAttack) const;

  ProjectTools::SerializableDictionary<LoadoutSlotType, LoadoutSlot> slots;

 private:
  std::vector<int> EquippedRanksOfKind(const InventoryItem& item) const;

  mutable std::optional<LoadoutSummary> stashedSummary;
};

}  // namespace Ostrel
