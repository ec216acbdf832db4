/*
 * Moves a copy between two states: parked, inactive and listed in its pool, or active in the
 * world. Place switches the state and restarts the timer, while AttachToPool and DetachFromPool
 * keep the pool's lists in line. OnFrame counts the time outside and sends the copy back when a
 * limit is reached.
 */
#include "foundation/pool/poolable_object.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/pool/object_pool.h"

void PoolableObject::RegisterPool() {
  pool = object().parent() ? object().parent()->Get<ObjectPool>() : nullptr;
}

void PoolableObject::MoveFromPoolToWorld(Vec3 position, Quat rotation, SceneObject* parent) {
  DetachFromPool(false);
  Place(parent, position, rotation, false);
}

void PoolableObject::ReturnToPool() {
  AttachToPool(false);
  Place(pool ? &pool->object() : nullptr, {}, {}, true);
}

void PoolableObject::AttachToPool(bool registerPool) {
  if (registerPool) RegisterPool();
  if (pool) pool->List(*this);
}

void PoolableObject::DetachFromPool(bool unregister) {
  if (pool) pool->Unlist(*this);
  if (unregister) pool = nullptr;
}

void PoolableObject::OnCreate() {
  if (!returnToPoolAfterPatriclesAreDead) return;
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>())
    particleSystems.emplace_back(system);
}

void PoolableObject::OnFrame() {
  if (inPool) return;
  timeOutsidePool += Time::Delta();
  const bool timeIsUp = returnToPoolAfterTime && timeOutsidePool >= returnTime;
  if (timeIsUp || (returnToPoolAfterPatriclesAreDead && ParticlesHavePlayedOut())) ReturnToPool();
}

void PoolableObject::Place(SceneObject* parent, Vec3 position, Quat rotation, bool parked) {
  inPool = parked;
  timeOutsidePool = 0;
  object().SetParent(parent);
  object().SetPosition(position);
  object().SetRotation(rotation);
  // Comes last, so that the object becomes active only when it is in place.
  object().SetActive(!parked);
}

bool PoolableObject::ParticlesHavePlayedOut() const {
  // A lifetime of up to 2 seconds and a duration of 3 count as played out after 5. Without
  // particle systems the answer is true at once.
  return std::ranges::all_of(particleSystems, [this](const ParticleSystem* system) {
    return !system || !system->effect ||
           timeOutsidePool >= system->effect->lifetime.max + system->effect->duration;
  });
}
