// The weapons whose salvos strike, shot by shot, where enemies stand thickest; and those of them that get
// there by lobbing a shell.
#pragma once

#include <vector>

#include "battle/weapons/aimed_weapon.h"

class CrowdWeapon : public AimedWeapon {
 public:
  Asset<ObjectTemplate> explosionPrefab;  // set by the template
  float minRange = 0;

  // Worked out from the buffs.
  float explosionSize = 1.25f;
  int attacks = 1;
  float explosionDmgMod = 0;

 protected:
  struct Salvo {
    float gap = 0;         // seconds from one shot to the next
    float frontDepth = 3;  // the first shots prefer crowds within this of the closest enemy's distance
    bool ignoreFlying = false;
  };

  explicit CrowdWeapon(Salvo salvo) : salvo_(salvo) {}

  void RecalculateBuffStats() override;
  // The last word on a shot's aim; `crowded` may be null, and a null result skips the shot.
  virtual Enemy* SettleAim(Enemy* crowded) const { return BossOr(crowded ? crowded : ClosestEnemy()); }
  virtual void Strike(Enemy& aim) = 0;

  Routine AttackRoutine();
  void ShowBlast(Vec3 center) const;

 private:
  Enemy* FindCrowd(int shot, const std::vector<Ref<Enemy>>& prevTargets) const;

  Salvo salvo_;
};

class ShellWeapon : public CrowdWeapon {
 public:
  // Set by the template.
  ProjectileTypes projectileType{};
  float projectileSpeedBase = 10;

  float projectileSpeed = 10;

 protected:
  ShellWeapon(ProjectileTypes shell, Salvo salvo) : CrowdWeapon(salvo), projectileType(shell) {}

  void RecalculateBuffStats() override;
  void Strike(Enemy& aim) final;
  // Wherever the shell ends: it passes over every enemy on its way.
  virtual void OnExplode(Projectile& shell) = 0;
};
