// One weapon, gear piece or star that the player owns.
#pragma once

#include <memory>
#include <string>

#include "player/inventory/item_types.h"
#include "player/library/item_library.h"

namespace Ostrel {

// Drawn from the world's seed, so a run on a save folder that an earlier run with the same seed filled may
// draw one that is taken: the inventory makes sure that the items it holds differ.
std::string NewUID();

struct InventoryItem {
  InventoryItem() = default;
  // A new item with an identifier of its own.
  InventoryItem(std::string libID, ItemType itmType, LoadoutSlotType slot);

  // T is LibraryStar, LibraryGear or LibraryWeapon.
  template <class T>
  const T* GetLibraryItem() const {
    return ItemLibrary::instance().GetLibraryItem<T>(libraryID);
  }

  std::string itemUID;
  std::string libraryID;
  ItemType itemType = ItemType::STAR;
  int level = 1;  // a star's rank
  LoadoutSlotType slot = LoadoutSlotType::NONE;
  bool locked = false;
  bool isNew = true;
};

}  // namespace Ostrel
