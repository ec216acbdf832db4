// The gear piece of one slot: its attack power and upgrade price at every level.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "player/library/library_item.h"
#include "player/library/price.h"

namespace Ostrel {

struct LibraryGear : LibraryItem {
  LibraryGear() : LibraryItem(ItemType::GEAR) {}
  // The slot's columns of the gear sheet, a row a level.
  static LibraryGear FromRows(LoadoutSlotType slot, std::span<const CSV::Row> rows);

  int maxLevel() const;
  int GetAttackValue(int level) const;
  // What it costs to go on from `level`; none at the top.
  std::optional<Price> GetUpgradePrice(int level) const;

  LoadoutSlotType gearType = LoadoutSlotType::HAT;
  std::vector<int> attackValues;  // both from level 1
  std::vector<std::string> priceIDs;
};

}  // namespace Ostrel
