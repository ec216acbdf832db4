// Wide waves that sweep down the lane along the ground and strike every enemy that they cross.
#pragma once

#include "battle/effects/lingering_effect.h"
#include "battle/weapons/aimed_weapon.h"

class WeaponElectricWave final : public AimedWeapon {
 public:
  void OnEquip() override;

  // Set by the template.
  float projectileSpeed = 40;
  Vec3 baseSize{3.5f, 0.5f, 0.5f};
  float extraAttackDelay = 0.75f;
  float knockBackBase = 1.3f;

  // Worked out from the buffs.
  Vec3 size{1};
  int attacks = 1;
  float knockback = 2;
  float electrified = 0;

  int projectileLayer = 0;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override;

 private:
  Routine AttackRoutine();
  void SendWaveAt(Vec3 aim);
  void OnProjectileHit(LingeringEffect& wave, Enemy& enemy);
};
