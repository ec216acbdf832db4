// An upgrade card: the buffs it gives for one battle, and the rules for when it may be offered.
#pragma once

#include <string>
#include <vector>

#include "player/library/library_weapon.h"
#include "player/upgrades/upgrade_context.h"
#include "player/upgrades/weapon_buff.h"

namespace Ostrel {

struct IngameUpgrade;

enum class UpgradeType { WEAPON_UNLOCK, WEAPON_UPGRADE, WALL, NOTHING };

// One dealt card.
struct WeaponUpgradeChoise {
  bool isWeapon() const { return type == UpgradeType::WEAPON_UNLOCK; }
  bool isUpgrade() const { return type == UpgradeType::WEAPON_UPGRADE; }
  bool isWall() const { return type == UpgradeType::WALL; }

  std::string id = "nothing";  // a card's ID, or the library ID of the weapon to unlock
  UpgradeType type = UpgradeType::NOTHING;
  const IngameUpgrade* ingameUpgrade = nullptr;
};

struct IngameUpgrade {
  struct UpgradeValues {
    bool IsEmpty() const { return stat.empty(); }
    WeaponBuff AsWeaponBuff() const { return {stat, value}; }

    std::string stat;
    float value = 0;
  };

  static IngameUpgrade FromRow(const CSV::Row& row);

  bool IsAvalible(const IUpgradeContext& playerWeapons) const;
  WeaponUpgradeChoise AsWeaponUpgradeChoise() const;
  int numUpgradeValues() const { return static_cast<int>(upgradeValues.size()); }
  const UpgradeValues* GetUpgradeValue(int idx) const;

  std::string ID;  // "Wall." or the weapon's name and a dot, then the card's own name
  std::string displayName;
  std::string description;
  std::string icon;
  int maxCount = 0;
  std::vector<UpgradeValues> upgradeValues;  // the empty ones included
  const LibraryWeapon* libraryWeapon = nullptr;
  bool isWallUpgrade = false;
  std::vector<std::string> requiredUpgrades;
  std::string requiredWeapon;
  std::string requiredMilestone;
  std::string obsoleteMilestone;
  int numCardsReq = 0;
  float maxPlayerHealth = 0;  // a fraction of the wall's health; 0 for no limit
};

}  // namespace Ostrel
