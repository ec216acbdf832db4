// Owns every projectile, the enemies' too, and their graphics.
#pragma once

#include "battle/effects/carrier_pool.h"
#include "battle/effects/projectile.h"
#include "battle/effects/projectile_graphic_controller.h"

class ProjectileManager final : public CarrierPool<Projectile, ProjectileGraphicController, ProjectileTypes> {
 public:
  static constexpr const char* projectileBucketPath = "Buckets/ProjectileBucket";

  ProjectileManager();

  static ProjectileManager& instance();

  // The launcher sets its callbacks, ignores, lifetime and scale on the result.
  Projectile& SpawnWithDirection(ProjectileTypes type, Vec3 position, Vec3 direction, float speed);
  Projectile& SpawnWithTarget(ProjectileTypes type, Vec3 position, Vec3 target, float speed);
  // Empties the pools. Shots in flight vanish without their despawn callbacks.
  void ResetAllProjectiles() { Reset(); }

  const std::vector<Ref<Projectile>>& pooledProjectiles() const { return pooled_; }
  const std::vector<Ref<Projectile>>& activeProjectiles() const { return active_; }

  void PreAllocateProjectiles(int amount);
  Projectile& CreateProjectile();
  Projectile& GetProjectileFromPool(ProjectileTypes type);
  ProjectileGraphicController* GetProjectileVFXFromPool(ProjectileTypes type) { return TakeGraphic(type); }

 private:
  static void Create();
};
