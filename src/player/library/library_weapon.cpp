/*
 * Reads one weapon's block of sheet rows and answers queries about its stats, prices and
 * milestones by level. The stats column decides where a row goes: to the price IDs, to the
 * milestone IDs or to a stat of that name. Levels count from 1 while the lists count from 0.
 * Prices and milestones are kept as IDs and looked up in the item library on request, so it must
 * be loaded by then.
 */
#include "player/library/library_weapon.h"

#include "foundation/text.h"
#include "player/library/inventory_sheets.h"
#include "player/library/item_library.h"
#include "player/lookup.h"

namespace Ostrel {

// The value is written even when the result is false: with values {5, 8}, level 3 gives 8 and
// false. GetStat relies on this, as it ignores the result.
bool LibraryWeapon::WeaponStat::TryGet(int level, float& value) const {
  value = AtNearestLevel(values, level);
  return AtLevel(values, level) != nullptr;
}

LibraryWeapon LibraryWeapon::FromRows(std::span<const CSV::Row> rows) {
  LibraryWeapon weapon;
  // There must be at least one row; the first carries the weapon's own texts and may hold a stat
  // as well.
  weapon.ID = rows.front().GetString("weapon");
  weapon.displayName = rows.front().GetString("display_name");
  weapon.description = rows.front().GetString("description");
  weapon.iconName = rows.front().GetString("icon");
  weapon.unlockLevel = rows.front().GetInt("unlock_level");

  for (const CSV::Row& row : rows) {
    const std::string name = row.GetString("stats");
    // The span may run on into other weapons, and only a row without a stat name ends the block.
    // The sheet therefore needs such a row between two weapons.
    if (name.empty()) break;

    const std::vector<CSV::Cell> levels = NumberedCells(row, "level{0}");
    if (name == "upgrade_price") {
      for (const CSV::Cell& cell : levels) weapon.priceIDs.push_back(cell.StringValue);
    } else if (name == "milestones") {
      for (const CSV::Cell& cell : levels) weapon.milestones.push_back(cell.StringValue);
    } else {
      WeaponStat& stat = weapon.stats.emplace_back(WeaponStat{.name = name});
      for (const CSV::Cell& cell : levels) stat.values.push_back(cell.AsFloat());
    }
  }
  return weapon;
}

// A level needs both a price and a milestone cell, even an empty one: 10 prices and 8 milestones
// give 8. This also keeps indexing by level within both lists.
int LibraryWeapon::maxLevel() const { return static_cast<int>(std::min(milestones.size(), priceIDs.size())); }

std::optional<Price> LibraryWeapon::GetUpgradePrice(int level) const {
  std::optional<Price> price = UpgradePriceAt(priceIDs, level, maxLevel());
  if (price) price->bluePrintsSubID = ToLower(ID);
  return price;
}

std::vector<std::string> LibraryWeapon::GetAvalibleStats() const {
  std::vector<std::string> names;
  for (const WeaponStat& stat : stats) names.push_back(stat.name);
  return names;
}

float LibraryWeapon::GetStat(std::string_view stat, int level) const {
  float value = 0;
  TryGetStat(stat, level, value);
  return value;
}

float LibraryWeapon::GetStatNext(std::string_view stat, int level) const {
  // With values {5, 8}, level 1 gives 3 and level 2 gives 0, since reads past the table repeat the
  // last value. The saturating sum keeps the highest int from overflowing.
  return GetStat(stat, SaturatingAdd(level, 1)) - GetStat(stat, level);
}

bool LibraryWeapon::TryGetStat(std::string_view stat, int level, float& value) const {
  value = 0;
  const WeaponStat* found = FindBy(stats, &WeaponStat::name, stat);
  return found && found->TryGet(level, value);
}

const Milestone* LibraryWeapon::GetMilestoneAtLevel(int level) const {
  // The range is tested first, because level - 1 is used as an index right after it.
  if (level <= 0 || level > maxLevel() || milestones[level - 1].empty()) return nullptr;
  return ItemLibrary::instance().weaponMilestones.GetMilestone(milestones[level - 1]);
}

std::optional<std::vector<const Milestone*>> LibraryWeapon::GetAllUnlockedMilestoneAtLevel(int level) const {
  // A level out of range gives no list at all, whereas a valid level without milestones gives an
  // empty one.
  if (level <= 0 || level > maxLevel()) return std::nullopt;

  std::vector<const Milestone*> unlocked;
  for (int reached = 1; reached <= level; ++reached) {
    if (const Milestone* milestone = GetMilestoneAtLevel(reached)) unlocked.push_back(milestone);
  }
  return unlocked;
}

bool LibraryWeapon::IsMilestoneUnlockedAtLevel(std::string_view milestone, int level) const {
  const auto found = std::ranges::find(milestones, milestone);
  // The index is one less than the level: a milestone at index 2 is reached at level 3, as 2 < 3,
  // but not at level 2.
  return found != milestones.end() && found - milestones.begin() < level;
}

}  // namespace Ostrel
