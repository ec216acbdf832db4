// A weapon of the catalogue: its stats, upgrade price and milestone at every level.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "player/library/library_item.h"
#include "player/library/price.h"
#include "player/library/weapon_milestones.h"

namespace Ostrel {

struct LibraryWeapon : LibraryItem {
  // What every weapon's ID begins with; cards and stars name a weapon by the rest.
  static constexpr std::string_view kIDPrefix = "Weapon.";

  struct WeaponStat {
    // Beyond the table `value` is the last one, and the result is false.
    bool TryGet(int level, float& value) const;

    std::string name;
    std::vector<float> values;  // from level 1
  };

  LibraryWeapon() : LibraryItem(ItemType::WEAPON) {}
  // The block of the weapon sheet that begins with the first of `rows`.
  static LibraryWeapon FromRows(std::span<const CSV::Row> rows);

  int maxLevel() const;
  std::string blueprintIconName() const { return iconName + "_small"; }
  // What it costs to go on from `level`; none at the top.
  std::optional<Price> GetUpgradePrice(int level) const;

  std::vector<std::string> GetAvalibleStats() const;
  // 0 for a stat that the weapon lacks.
  float GetStat(std::string_view stat, int level) const;
  // What the next level adds.
  float GetStatNext(std::string_view stat, int level) const;
  bool TryGetStat(std::string_view stat, int level, float& value) const;

  const Milestone* GetMilestoneAtLevel(int level) const;
  std::optional<std::vector<const Milestone*>> GetAllUnlockedMilestoneAtLevel(int level) const;
  bool IsMilestoneUnlockedAtLevel(std::string_view milestone, int level) const;

  std::string displayName;
  std::string description;
  std::string iconName;
  int unlockLevel = 0;
  std::vector<std::string> priceIDs;    // from level 1
  std::vector<std::string> milestones;  // from level 1; empty for a level without one
  std::vector<WeaponStat> stats;
};

}  // namespace Ostrel
