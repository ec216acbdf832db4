// All the upgrade cards, and which of them a battle may offer now.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "player/upgrades/ingame_upgrade.h"

namespace Ostrel {

// It is loaded once, with the profile, so pointers to its cards may be kept.
class IngameUpgradeManager {
 public:
  static constexpr std::string_view ingameUpgradeCSVFile = "Inventory/ingame_upgrades.csv";

  static IngameUpgradeManager& instance();

  void Load();

  // Every available card that is not the wall's, in the order of the sheet.
  std::vector<WeaponUpgradeChoise> GetWeaponUpgradeChoises(const IUpgradeContext& playerWeapons) const;
  std::optional<WeaponUpgradeChoise> GetRandomWallUpgrade(const IUpgradeContext& playerWeapons) const;

  // A choice of nothing when there is no such card.
  WeaponUpgradeChoise GetUpgrade(std::string_view id) const;
  WeaponUpgradeChoise GetFallbackUpgrade() const { return GetUpgrade("nothing"); }
  const IngameUpgrade* GetWeaponUpgrade(std::string_view id) const;

  std::vector<IngameUpgrade> ingameUpgrades;
};

}  // namespace Ostrel
