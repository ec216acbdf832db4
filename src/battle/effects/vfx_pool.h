// Short-lived visual effects, made once for each template and then reused.
#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core.h"

class VFXPool;

// What every pooled instance carries. It returns by itself when its delay runs out or its particles stop.
// Without a timer it gets no frame calls, since thousands may be out at once on the enemies they mark.
class VFXPoolObject final : public Component {
 public:
  // Replaces any time left; 0 or less returns the instance now.
  void ReturnToPool(float delay = 0);

  // The game seconds left before the instance returns itself; 0 or less is no timer.
  float returnDelay() const { return returnDelay_; }
  // Starts or replaces the timer, or with 0 or less stops it, and leaves the instance out.
  void SetReturnDelay(float seconds);

  Ref<VFXPool> pool;
  Asset<ObjectTemplate> prefab;

 protected:
  void OnFrame() override;
  void OnParticlesStopped() override { ReturnToPool(); }
  void OnDestroy() override;

 private:
  friend VFXPool;

  float returnDelay_ = -1;
  ListPlace outPlace_;  // in the pool's activeObjects
};

class VFXPool final : public Tracked {
 public:
  static constexpr int initialPoolSize = 1;
  static constexpr int poolGrowSize = 1;

  static VFXPool& instance();

  // The instance that has been free the longest, as a root object. Its timer is as it was left.
  VFXPoolObject& GetObject(const Asset<ObjectTemplate>& prefab);
  // An instance that is gone, or free already, is left alone.
  void ReturnToPool(VFXPoolObject* obj);
  void ReturnToPool(SceneObject* obj);
  // Destroys every instance, free or not.
  void ClearPool();
  void OnVFXPoolObjectWasDestroyed(VFXPoolObject& obj);

  bool IsPoolEmpty(const Asset<ObjectTemplate>& prefab) const;

  Ref<SceneObject> pool;  // the inactive holder of the free instances
  std::unordered_map<Asset<ObjectTemplate>, std::deque<Ref<VFXPoolObject>>> poolObjects;
  // The instances that are out, in the order they were handed out. A fight has thousands out at once, so
  // one comes back without a search.
  ActiveList<VFXPoolObject> activeObjects;

 private:
  void Initialize();
  void InitPool(const Asset<ObjectTemplate>& prefab);
  void GrowPool(const Asset<ObjectTemplate>& prefab);
  VFXPoolObject& GetFromPool(const Asset<ObjectTemplate>& prefab);
  VFXPoolObject& CreateEntry(const Asset<ObjectTemplate>& prefab);
};

// Shows a pooled instance of `prefab`, if there is one, for at most `seconds`.
void ShowEffect(const Asset<ObjectTemplate>& prefab, Vec3 position, float scale, float seconds);
