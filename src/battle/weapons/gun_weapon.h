// What the two guns share: a fan of bullets at the closest enemy, which pierce and split into mini bullets.
#pragma once

#include <string_view>

#include "battle/weapons/aimed_weapon.h"

class GunWeapon : public AimedWeapon {
 public:
  // Set by the template.
  ProjectileTypes projectileType{};  // of the fan's first bullet
  ProjectileTypes miniBulletType{};
  ProjectileTypes extraProjectileType{};
  float projectileSpeed = 0;
  float miniBulletSpeed = 15;
  Asset<ObjectTemplate> explosionPrefab;

  // Worked out from the buffs.
  float attacks = 1;  // a fraction is one bullet more
  int miniBullets = 0;
  float miniBulletBaseDmg = 0;
  float miniBulletModDmg = 0;

 protected:
  static constexpr float kBlastSeconds = 1.5f;
  static constexpr float kMiniBulletScale = 0.5f;

  void RecalculateBuffStats() override;
  virtual void OnProjectileHit(Projectile& bullet, Enemy& enemy) = 0;
  // The mini bullet has ended by now.
  virtual void OnMiniBulletHit(Enemy& enemy) = 0;

  void FireFan(std::string_view sound, float bulletScale);
  // Whether a bullet that may pass through `pierce` enemies ends at this contact.
  static bool StopsAt(const Projectile& bullet, const Enemy& enemy, float pierce);
  void SpawnMiniBullets(int amount, Enemy& enemy, float minYaw = 0, float maxYaw = 360);
};
