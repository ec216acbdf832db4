// A salvo of rockets at the closest enemies. Each explodes at the first enemy it touches, and may scatter
// mini rockets.
#pragma once

#include "battle/weapons/aimed_weapon.h"

class WeaponRocketLauncher final : public AimedWeapon {
 public:
  // Set by the template.
  ProjectileTypes projectileType = ProjectileTypes::ROCKET;
  ProjectileTypes miniRocketType = ProjectileTypes::ROCKET_MINI;
  float projectileSpeed = 20;
  float miniRocketSpeed = 12;
  Asset<ObjectTemplate> explosionPrefab;
  Asset<ObjectTemplate> miniExplosionPrefab;
  float knockbackForce = 1.5f;

  // Worked out from the buffs.
  float explosionSize = 1.25f;
  int attacks = 1;
  float knockbackMod = 1;
  float stunDuration = 0;
  int miniRockets = 0;
  float miniRocketBaseDmg = 0;
  float miniRocketModDmg = 0;
  float explosionDmgMod = 0;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override;

 private:
  Routine AttackRoutine();
  void LaunchRocketAt(Vec3 aim);
  void OnProjectileHit(Projectile& rocket, Enemy& enemy);
  void SpawnMiniRockets(int amount, Enemy& enemy);
  void SpawnMiniRocketExplosion(Vec3 position);
};
