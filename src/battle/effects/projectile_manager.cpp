/*
 * Hands out launched projectiles, each a pooled carrier joined to a graphic of the requested type.
 * A spawn takes a carrier, making more when none is free, gives it its graphic and then launches
 * it by direction or at a target. The one manager is created on first use and fills its pool with
 * a first batch.
 */
#include "battle/effects/projectile_manager.h"

namespace {

constexpr int kFirstBatch = 30;
constexpr int kLaterBatch = 10;
constexpr float kRadius = 0.5f;

}  // namespace

ProjectileManager::ProjectileManager()
    : CarrierPool({.bucketPath = projectileBucketPath,
                   .missingTemplate = "missing projectile prefab for: ",
                   .missingController = "missing ProjectileGraphicController for: "}) {}

ProjectileManager& ProjectileManager::instance() {
  if (!InstanceOf<ProjectileManager>()) Create();
  return *InstanceOf<ProjectileManager>();
}

void ProjectileManager::Create() {
  auto& manager = SceneObject::Create("ProjectileManager").Add<ProjectileManager>();
  // Registered before the batch is made, so that a call to instance() from there finds this
  // manager and does not create a second.
  InstanceOf<ProjectileManager>() = manager;
  manager.PreAllocateProjectiles(kFirstBatch);
}

Projectile& ProjectileManager::SpawnWithDirection(ProjectileTypes type, Vec3 position, Vec3 direction,
                                                  float speed) {
  Projectile& projectile = GetProjectileFromPool(type);
  projectile.LaunchAtDirection(position, direction, speed, Projectile::kDefaultLifeTime);
  // Already launched when the caller gets it, so whatever the caller sets on it takes effect after
  // the launch.
  return projectile;
}

Projectile& ProjectileManager::SpawnWithTarget(ProjectileTypes type, Vec3 position, Vec3 target,
                                               float speed) {
  Projectile& projectile = GetProjectileFromPool(type);
  projectile.LaunchAtTarget(position, target, speed, Projectile::kDefaultLifeTime);
  return projectile;
}

void ProjectileManager::PreAllocateProjectiles(int amount) {
  for (int i = 0; i < amount; ++i) ReturnToPool(CreateProjectile(), true);
}

Projectile& ProjectileManager::CreateProjectile() {
  SceneObject& carrier = AddCarrierObject("Projectile");
  carrier.Add<SphereCollider>(kRadius);
  return carrier.Add<Projectile>(*this);
}

Projectile& ProjectileManager::GetProjectileFromPool(ProjectileTypes type) {
  // Growth happens only when no carrier is free: with the first 30 all in flight, the next shot
  // makes ten more, takes one and leaves nine.
  if (pooled_.empty()) PreAllocateProjectiles(kLaterBatch);
  Projectile& projectile = TakeCarrier();
  projectile.AssigneVFX(type, GetProjectileVFXFromPool(type));
  return projectile;
}
