// One of the wall's weapon slots: its weapon, with the cooldown, the active time and the upgrades taken.
#pragma once

#include <optional>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core.h"
#include "foundation/assets/buckets.h"
#include "script/symbol.h"

class WeaponBase;

class WeaponHudIcon final : public Component {
 public:
  // The icon name of the player's weapon with that ID.
  static std::optional<std::string> InventoryLookup(Game::Zamber::Symbol id);

  void Init(WeaponBase& playerWeapon);
  void SetEmpty() { ShowWeapon(false); }
  // For a host whose weapons do not count their own upgrades.
  void OnAttackUpgraded() { ShowUpgrades(++numUpgrades_); }
  void OnAttackAdded() {}

  Ref<SceneObject> weaponGroup;  // holds the three images
  Ref<Image> iconImg;
  Ref<Image> cooldownImg;
  Ref<Image> durationImg;
  Asset<Ostrel::Utils::SpriteBucket> iconSprites;
  Ref<Text> upgradeNumber;
  Ref<SceneObject> upgradeBadge;  // holds the number
  Ref<WeaponBase> Weapon;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowWeapon(bool shown);
  void ShowUpgrades(int count);

  int numUpgrades_ = 0;
};
