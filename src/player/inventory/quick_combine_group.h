// Spare stars of one rank and slot, every five of which make one star of the next rank.
#pragma once

#include <vector>

#include "player/inventory/inventory_item.h"

namespace Ostrel {

class PlayerInventory;

struct QuickCombineGroup {
  static constexpr int numItemsToCombine = 5;

  bool isValidForCombine() const { return numPossibleCombinies() > 0; }
  int numPossibleCombinies() const { return static_cast<int>(itemList.size()) / numItemsToCombine; }
  int numItemsToSacrifice() const { return numPossibleCombinies() * numItemsToCombine; }

  bool DoesItemMatch(const InventoryItem& item) const;
  // Refuses a star that is locked or does not match.
  bool InsertItem(const ItemPtr& item);
  // Trades the stars in that inventory and returns the new ones.
  std::vector<ItemPtr> Combine(PlayerInventory& inventory, bool saveAfterCombine);

  std::vector<ItemPtr> itemList;
  int combineResultLevel = -1;
  LoadoutSlotType combineResultSlot = LoadoutSlotType::HAT;
};

}  // namespace Ostrel
