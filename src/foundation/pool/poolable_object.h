// A copy that belongs to an ObjectPool. It can return by itself, after a time or once its particles are gone.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

inline namespace Engine {
class ParticleSystem;
}

class ObjectPool;

class PoolableObject final : public Component {
 public:
  enum class PoolableObjectType { DMG_NUMBER_ENEMY, DMG_NUMBER_PLAYER, DEATH_ENEMY };

  PoolableObjectType objectType = PoolableObjectType::DMG_NUMBER_ENEMY;
  int numberInPoolAtStart = 0;
  bool returnToPoolAfterTime = false;
  float returnTime = 1;
  bool returnToPoolAfterPatriclesAreDead = false;

  Ref<ObjectPool> pool;
  bool inPool = true;
  float timeOutsidePool = 0;  // in game seconds

  // Takes the pool on its parent for its own.
  void RegisterPool();
  void MoveFromPoolToWorld(Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  void ReturnToPool();
  // Both change only the pool's lists and, when asked to, `pool`.
  void AttachToPool(bool registerPool);
  void DetachFromPool(bool unregister);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Place(SceneObject* parent, Vec3 position, Quat rotation, bool parked);
  bool ParticlesHavePlayedOut() const;

  std::vector<Ref<ParticleSystem>> particleSystems;
};
