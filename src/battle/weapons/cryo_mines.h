// Frost mines that go off under crowds on the ground, freeze them and throw shrapnel.
#pragma once

#include "battle/weapons/crowd_weapon.h"

class CryoMines final : public CrowdWeapon {
 public:
  CryoMines() : CrowdWeapon({.gap = 0.6f, .ignoreFlying = true}) {}

  void UpdateTargeting() override { target = RandomEnemy(/*ignoreFlying=*/true); }

  // Set by the template.
  ProjectileTypes shrappnelProjectile = ProjectileTypes::CRYO_SHRAPNEL;
  float shrappnelSpeed = 12;

  // Worked out from the buffs.
  float dotBaseDamage = 0;
  int shrapnels = 0;
  float shrapnelBaseDmg = 0;
  float shrapnelModDmg = 1;  // multiplies damageMod
  float frostbiteDmg = 0;    // a share of the enemy's maximum health, each tick
  float freezeDuration = 0;
  bool haveWeakenedMilestone = false;
  bool haveShrapnelFreezeMilestone = false;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override;
  Enemy* SettleAim(Enemy* crowded) const override;
  void Strike(Enemy& aim) override;

 private:
  void SpawnShrapnels(int amount, Enemy& enemy);
  void OnShrapnelHit(Projectile& shrapnel, Enemy& enemy);
};
