// Owns every lingering effect and their graphics.
#pragma once

#include "battle/effects/carrier_pool.h"
#include "battle/effects/lingering_effect.h"
#include "battle/effects/lingering_graphic_controller.h"

class LingeringManager final
    : public CarrierPool<LingeringEffect, LingeringGraphicController, LingeringEffectTypes> {
 public:
  static constexpr const char* lingeringBucketPath = "Buckets/LingeringBucket";

  LingeringManager();

  static LingeringManager& instance();

  // The creator sets its callbacks, drift and trigger shape on the result.
  LingeringEffect& Spawn(LingeringEffectTypes type, Vec3 position, float size, float duration);
  // Empties the pools. Effects in play vanish without their despawn callbacks.
  void ResetAllLingerings() { Reset(); }

  const std::vector<Ref<LingeringEffect>>& pooledEffects() const { return pooled_; }
  const std::vector<Ref<LingeringEffect>>& activeEffects() const { return active_; }

  void PreAllocateLingerings(int amount);
  LingeringEffect& CreateLingeringEffect();
  LingeringEffect& GetLingeringFromPool(LingeringEffectTypes type);
  LingeringGraphicController* GetLingeringVFXFromPool(LingeringEffectTypes type) { return TakeGraphic(type); }

 private:
  static void Create();
};
