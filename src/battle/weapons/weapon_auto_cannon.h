// The starter gun: ballistic bullets that may explode at their first impact and ricochet from a kill.
#pragma once

#include "battle/weapons/gun_weapon.h"

class WeaponAutoCannon final : public GunWeapon {
 public:
  WeaponAutoCannon();

  float pierce = 0;
  float explosionBaseDMG = 0;
  float explosionModDMG = 0;
  float explosionSize = 0;
  bool haveUnlockedRicochet = false;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override { FireFan("AutoCannonFire", 1); }
  void OnProjectileHit(Projectile& bullet, Enemy& enemy) override;
  void OnMiniBulletHit(Enemy& enemy) override;

 private:
  void SpawnExplosion(Vec3 position);
  void SpawnRicochet(Enemy& killed);
};
