// What every entry of the item library has: an ID, and the means to make an owned item of it.
#pragma once

#include <memory>
#include <string>

#include "player/inventory/item_types.h"

namespace Ostrel {

struct InventoryItem;
// Shared, because a screen may show a star that has left the inventory or is yet to enter it.
using ItemPtr = std::shared_ptr<InventoryItem>;

struct LibraryItem {
  explicit LibraryItem(ItemType type) : itemType(type) {}

  // ANY stands for a random wearable slot.
  ItemPtr CreateNewInventoryItem(LoadoutSlotType slot = LoadoutSlotType::NONE) const;

  ItemType itemType;
  std::string ID;
};

}  // namespace Ostrel
