/*
 * Collects stars of equal rank and slot, then trades them five at a time through the inventory for
 * one star of the next rank.
 */
#include "player/inventory/quick_combine_group.h"

#include "foundation/text/rounding.h"
#include "player/inventory/player_inventory.h"

namespace Ostrel {

bool QuickCombineGroup::DoesItemMatch(const InventoryItem& item) const {
  if (item.itemType != ItemType::STAR) return false;
  // The first star sets the rank and slot for those that follow.
  return itemList.empty() || (item.level == itemList.front()->level && item.slot == itemList.front()->slot);
}

bool QuickCombineGroup::InsertItem(const ItemPtr& item) {
  if (item->locked || !DoesItemMatch(*item)) return false;

  combineResultLevel = SaturatingAdd(item->level, 1);
  combineResultSlot = item->slot;
  itemList.push_back(item);
  return true;
}

std::vector<ItemPtr> QuickCombineGroup::Combine(PlayerInventory& inventory, bool saveAfterCombine) {
  std::vector<ItemPtr> results;
  // Twelve stars of rank 2 give two of rank 3, and two stay in `itemList`.
  while (isValidForCombine()) {
    // The result comes first, so that a combine that can make nothing costs nothing.
    const ItemPtr result =
        ItemLibrary::instance().CreateRandomStarItem(combineResultLevel, combineResultSlot);
    if (!result) break;

    for (int i = 0; i < numItemsToCombine; ++i) inventory.DestroyItem(*itemList[i], false);
    // Shortening the list is what ends the loop. It follows the removal, which still reads these
    // items.
    itemList.erase(itemList.begin(), itemList.begin() + numItemsToCombine);
    inventory.ReceiveItem(result, false);
    results.push_back(result);
  }
  if (saveAfterCombine) inventory.Save();
  return results;
}

}  // namespace Ostrel
