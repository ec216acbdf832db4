// Missiles that burst into shrapnel, may shred what they hit and may leave a field that goes on cutting.
#pragma once

#include "battle/effects/lingering_effect.h"
#include "battle/weapons/crowd_weapon.h"

class WeaponShrapnelMissile final : public ShellWeapon {
 public:
  WeaponShrapnelMissile() : ShellWeapon(ProjectileTypes::CLUSTER_MISSILE, {.gap = 0.5f}) {}

  bool spawn_scatterfield = false;
  float scatterfield_duration = 0;
  float scatterfield_base_dmg = 0;
  float scatterfield_mod_dmg = 1;  // added to damageMod, so a field hits about twice as hard as its base
  float scatterfield_aoe_size = 0;
  float shatterfield_shredding_chanse = 0;
  float impact_shredding_chanse = 0;
  float impact_shredding_duration = 0;
  float impact_shredding_dmg = 0;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override;
  void OnExplode(Projectile& missile) override;

 private:
  void onScatterFieldTick(LingeringEffect& field);
  void RollShred(Enemy& enemy, float chance, float seconds, float dotDMG);
};
