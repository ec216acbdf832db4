/*
 * Makes an owned item with the entry's ID and type, keeping the given slot unless it is ANY.
 */
#include "player/library/library_item.h"

#include "player/inventory/inventory_item.h"

namespace Ostrel {

ItemPtr LibraryItem::CreateNewInventoryItem(LoadoutSlotType slot) const {
  return std::make_shared<InventoryItem>(ID, itemType,
                                         slot == LoadoutSlotType::ANY ? RandomWearableSlot() : slot);
}

}  // namespace Ostrel
