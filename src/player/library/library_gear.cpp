/*
 * Collects one slot's columns from the gear sheet into lists by level, then answers attack and
 * price queries from them. A level is a position in the sheet, so the order of the rows matters.
 */
#include "player/library/library_gear.h"

#include "foundation/text.h"
#include "player/library/inventory_sheets.h"
#include "player/lookup.h"

namespace Ostrel {

LibraryGear LibraryGear::FromRows(LoadoutSlotType slot, std::span<const CSV::Row> rows) {
  LibraryGear gear;
  gear.ID = EnumName(slot);
  gear.gearType = slot;
  for (const CSV::Row& row : rows) {
    // The slot's name begins its column names: HAT reads HAT_Attack and HAT_UpgradePrice.
    gear.attackValues.push_back(row.GetInt(gear.ID + "_Attack"));
    gear.priceIDs.push_back(row.GetString(gear.ID + "_UpgradePrice"));
  }
  return gear;
}

// A level counts only if it has both an attack value and a price ID.
int LibraryGear::maxLevel() const { return static_cast<int>(std::min(attackValues.size(), priceIDs.size())); }

int LibraryGear::GetAttackValue(int level) const {
  return AtNearestLevel(attackValues, std::min(level, maxLevel()));
}

std::optional<Price> LibraryGear::GetUpgradePrice(int level) const {
  std::optional<Price> price = UpgradePriceAt(priceIDs, level, maxLevel());
  // The sub ID tells which slot's materials are to be paid, here the slot's name in lower case.
  if (price) price->materialSubID = ToLower(EnumName(gearType));
  return price;
}

}  // namespace Ostrel
