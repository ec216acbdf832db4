// The wall's weapons for one battle: it equips them, deals the upgrade cards and applies the chosen ones.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/weapons/weapon_base.h"
#include "foundation/assets/buckets.h"
#include "player/loadouts/loadout_summary.h"
#include "player/upgrades/ingame_upgrade.h"

class PlayerWeapons final : public Component, public Ostrel::IUpgradeContext {
 public:
  static constexpr const char* weaponBucketPath = "Buckets/WeaponBucket";
  static constexpr int maxWeaponCount = 5;

  // Checks neither the count nor for a duplicate: the offers see to both.
  void EquipWeapon(std::string_view weaponID);
  void EquipWeaponUpgrade(const Ostrel::WeaponUpgradeChoise& upgradeChoise);
  // Exactly `numUpgrades` choices, filled up with "nothing" where too few are available.
  std::vector<Ostrel::WeaponUpgradeChoise> GetRandomWeaponUpgrades(int numUpgrades, bool includeWeapons,
                                                                   bool includeWallUpgrades) const;
  void RemoveAllWeapons();

  bool IsWeaponEquipped(const Ostrel::InventoryItem& item) const;
  WeaponBase* GetEquippedWeapon(std::string_view id) const;

  bool HaveEquippedWeapon(std::string_view id) const override { return GetEquippedWeapon(id); }
  int NumUpgradesOfType(std::string_view id) const override;
  int UpgradeCounterOf(std::string_view weaponID) const override;
  std::optional<float> WallHealthFraction() const override;

  std::vector<Ref<WeaponBase>> weapons;                     // in the order they were equipped
  std::vector<Ostrel::WeaponUpgradeChoise> weaponUpgrades;  // every card taken, of whatever type
  WeaponLine weaponLine{{-4, 0.5f, 4}, {4, 0.5f, 4}};
  Ostrel::LoadoutSummary loadoutSummary;  // of the loadout that was active as the battle began
  Event<> onWeaponsWasChanged;

 protected:
  void OnCreate() override;

 private:
  void UpgradeWeapon(const Ostrel::IngameUpgrade& card);

  Asset<Ostrel::Utils::PrefabBucket> weaponBucket_;
};
