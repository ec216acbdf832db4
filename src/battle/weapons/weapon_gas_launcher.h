// Toxic shells, each leaving a cloud that poisons whatever stands in it.
#pragma once

#include "battle/effects/lingering_effect.h"
#include "battle/weapons/crowd_weapon.h"

class WeaponGasLauncher final : public ShellWeapon {
 public:
  WeaponGasLauncher() : ShellWeapon(ProjectileTypes::TOXIC_ROUND, {.gap = 0.5f, .frontDepth = 4}) {}

  void UpdateTargeting() override { target = RandomEnemy(); }

  float gas_duration = 0;
  float poison_base_dmg = 0;
  float poison_duration = 0;
  float poison_tick_rate = 0;
  bool ignoreResistances = false;
  float stunChance = 0;  // at each tick of the poison
  float stunDuration = 0;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override;
  void OnExplode(Projectile& shell) override;

 private:
  void onGasTick(LingeringEffect& cloud);
};
