// What every weapon shares: its stats and buffs, the fire cycle, boss priority, and the one way in which it
// hurts an enemy.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_types.h"
#include "battle/weapons/weapon_line.h"
#include "engine/core.h"
#include "engine/math/curve.h"
#include "player/library/library_weapon.h"
#include "player/upgrades/weapon_buff.h"

class Enemy;

namespace Ostrel {
struct LoadoutSummary;
}

class WeaponBase : public Component {
 public:
  // The names that the weapon has looked up, which is what the sheets are checked against.
  struct SheetKeys {
    std::set<std::string> stats;
    std::set<std::string> milestones;
    std::set<std::string> buffs;  // in lower case
  };

  // The player must own the weapon.
  virtual void OnEquip();
  // Fires once, and gives the seconds of the active phase that comes before the next cooldown.
  virtual float OnActivate();
  virtual void UpdateTargeting() {}
  virtual bool HaveTarget() const { return false; }
  virtual void OnKill(Enemy& killed);
  // Works out every modifier afresh from the whole buff table.
  virtual void OnBuffWasApplied();

  float cooldown() const { return baseCooldown * cooldownModifier; }
  // Both run from 1 down to 0.
  float cooldownProgress() const { return cooldown() == 0 ? 0 : 1 - cooldownTimer / cooldown(); }
  float durationProgress() const { return duration == 0 ? 0 : 1 - durationTimer / duration; }
  int TotalDamageDone() const { return totalDamageDone; }
  const Ostrel::LibraryWeapon* LibraryWeapon() const { return libraryWeapon; }

  // The library's values, at the level of the player's copy.
  float GetStat(std::string_view stat) const;
  bool IsMilestoneUnlocked(std::string_view milestone) const;

  // The sum of the buffs on a stat, whatever the case of its letters.
  float GetStatBuff(std::string_view stat) const;
  int GetStatBuffAsInt(std::string_view stat) const;
  int numWeaponBuffs() const { return static_cast<int>(weaponBuffs.size()); }
  const WeaponBuff& GetWeaponBuff(int idx) const { return weaponBuffs.at(idx); }
  // Adds to the table; only ApplyBuff recalculates as well.
  void InternalApplyBuff(const WeaponBuff& newBuff);
  void ApplyBuff(const WeaponBuff& newBuff);
  void LoadStarBuffs(const Ostrel::LoadoutSummary* loadoutSummary);
  const SheetKeys& keysRead() const { return keysRead_; }

  // `dmgMod` is the caller's factor on `dmg`, to which the terms below are added.
  void DealDamage(Enemy& target, float dmg, float dmgMod, DamageTypes dmgType,
                  bool ignoreResistances = false);
  float GetDamageModForType(DamageTypes dmgType) const;
  float GetCloseDamageMod(const Enemy& target) const;
  float GetHighHpDamageMod(const Enemy& target) const;
  float GetRandomDamageMod() const;
  float GetEarlyWaveDamageMod(const Enemy& target) const;
  float GetDamageToDebuffedMod(const Enemy& target) const;
  float GetCritMod() const;
  bool GetWillIgnoreImmune() const;

  // A boss to aim at in place of the usual target, or null.
  Enemy* EvaluateBossPriority() const;

  // Set by the template.
  std::string inventoryItemID;
  float maxRange = 22;
  bool useBossPrioCurve = false;
  Curve bossPrioCurve;  // the chance to prefer a boss, by its distance as a share of maxRange

  // Set as the weapon is equipped.
  WeaponLine weaponLine;
  Ostrel::ItemPtr inventoryItem;
  const Ostrel::LibraryWeapon* libraryWeapon = nullptr;
  float baseCooldown = 0;
  float attackPower = 0;
  float baseDamage = 0;
  bool isEquipped = false;

  // The fire cycle, in game seconds.
  float cooldownTimer = 0;
  float duration = 0;
  float durationTimer = 0;

  // Worked out from the buffs.
  float cooldownModifier = 1;
  float damageMod = 1;
  float bossDmgMod = 0;
  float critRate = 0.05f;
  float critDmg = 1.5f;
  float closeDmgMod = 0;
  float highHpDmgMod = 0;
  float randomDmgMin = 0;
  float randomDmgMax = 0;
  float earlyWaveDmgMod = 0;
  float dmgToDebuffed = 0;
  float debuffDurationMod = 1;
  float ignoreimmuneChance = 0;
  float projectileSpeedMod = 1;
  float durationPerKill = 0;
  std::array<float, static_cast<int>(DamageTypes::NUM_TYPES)> dmgTypeBuff{};

  int totalDamageDone = 0;
  int upgradeCounter = 0;  // the cards applied to this weapon
  std::vector<WeaponBuff> weaponBuffs;

 protected:
  void OnFrame() override;

  // A percent buff of 25 as 0.25, and as 1.25.
  float BuffShare(std::string_view stat) const { return GetStatBuff(stat) / 100; }
  float BuffFactor(std::string_view stat) const { return 1 + BuffShare(stat); }
  // Rounded to a whole percent first.
  float WholeBuffShare(std::string_view stat) const {
    return static_cast<float>(GetStatBuffAsInt(stat)) / 100;
  }
  // A library stat that is a percentage of the player's attack power.
  float DamageStat(std::string_view stat) const { return GetStat(stat) * attackPower / 100; }

 private:
  mutable SheetKeys keysRead_;
};
