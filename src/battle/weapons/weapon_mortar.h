// Heavy shells that push and stun. It cannot reach enemies near the wall until a milestone says otherwise.
#pragma once

#include "battle/weapons/crowd_weapon.h"

class WeaponMortar final : public ShellWeapon {
 public:
  WeaponMortar();

  void UpdateTargeting() override { target = ClosestEnemy(minRange); }

  float knockbackForce = 1.5f;  // set by the template

  float knockbackMod = 1;
  float stunDuration = 0;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override { StartRoutine(AttackRoutine()); }
  Enemy* SettleAim(Enemy* crowded) const override;
  void OnExplode(Projectile& shell) override;
};
