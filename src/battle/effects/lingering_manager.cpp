/*
 * Creates lingering effects in batches and hands them out dressed in graphics of the requested
 * kind. The manager makes itself on first use, and the shared pool does the storing.
 */
#include "battle/effects/lingering_manager.h"

namespace {

constexpr int kFirstBatch = 5;
constexpr int kLaterBatch = 2;

}  // namespace

LingeringManager::LingeringManager()
    : CarrierPool({.bucketPath = lingeringBucketPath,
                   .missingTemplate = "missing Lingering prefab for: ",
                   .missingController = "missing LingeringGraphicController for: "}) {}

LingeringManager& LingeringManager::instance() {
  if (!InstanceOf<LingeringManager>()) Create();
  return *InstanceOf<LingeringManager>();
}

void LingeringManager::Create() {
  auto& manager = SceneObject::Create("LingeringManager").Add<LingeringManager>();
  InstanceOf<LingeringManager>() = manager;
  manager.PreAllocateLingerings(kFirstBatch);
}

LingeringEffect& LingeringManager::Spawn(LingeringEffectTypes type, Vec3 position, float size,
                                         float duration) {
  // The graphics are attached here, before the effect's own Spawn, which tells them to enter play.
  LingeringEffect& effect = GetLingeringFromPool(type);
  effect.Spawn(position, size, duration);
  return effect;
}

void LingeringManager::PreAllocateLingerings(int amount) {
  // Returning a new carrier is what files it in the pool; it has no graphics yet, so nothing
  // fades.
  for (int i = 0; i < amount; ++i) ReturnToPool(CreateLingeringEffect(), true);
}

LingeringEffect& LingeringManager::CreateLingeringEffect() {
  SceneObject& carrier = AddCarrierObject("Lingering");
  auto& sphere = carrier.Add<SphereCollider>();
  auto& box = carrier.Add<BoxCollider>();
  // The effect's constructor takes both colliders, so they are added first.
  return carrier.Add<LingeringEffect>(*this, sphere, box);
}

LingeringEffect& LingeringManager::GetLingeringFromPool(LingeringEffectTypes type) {
  // Makes two when none is free, so one stays spare after this call.
  if (pooled_.empty()) PreAllocateLingerings(kLaterBatch);
  LingeringEffect& effect = TakeCarrier();
  effect.AssigneVFX(type, GetLingeringVFXFromPool(type));
  return effect;
}
