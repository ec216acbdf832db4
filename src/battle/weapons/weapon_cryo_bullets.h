// The ice gun: piercing cryo bullets that push, slow and freeze, and may burst what they kill.
#pragma once

#include "battle/weapons/gun_weapon.h"

class WeaponCryoBullets final : public GunWeapon {
 public:
  WeaponCryoBullets();

  float knockbackForce = 1.5f;  // set by the template

  int penetrationsBase = 0;
  int penetrations = 0;
  float sizeMod = 1;
  float miniBulletFreeze = 0;
  float slowDuration = 0;
  float slowEffect = 0;
  float miniSlowDuration = 0;
  float miniSlowEffect = 0;
  float knockbackMod = 1;
  float freezeDuration = 0;
  bool haveCryoBlastMilestone = false;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override { FireFan("IceLauncherFire", sizeMod); }
  void OnProjectileHit(Projectile& bullet, Enemy& enemy) override;
  void OnMiniBulletHit(Enemy& enemy) override;

 private:
  // What follows the damage of either kind of bullet.
  void Chill(Enemy& enemy, float slowSeconds, float slow, float freezeSeconds);
};
