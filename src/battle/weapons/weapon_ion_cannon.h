// Beams from orbit whose zones hunt one enemy after another. The only weapon with an active phase: its
// cooldown begins when the zones are spent, and kills may put that off.
#pragma once

#include <vector>

#include "battle/effects/lingering_effect.h"
#include "battle/weapons/aimed_weapon.h"

class WeaponIonCannon final : public AimedWeapon {
 public:
  void OnEquip() override;
  float OnActivate() override;
  void UpdateTargeting() override { target = RandomEnemy(); }
  void OnKill(Enemy& killed) override;

  // Set by the template.
  Asset<ObjectTemplate> finisherExplosionPrefab;
  float baseSpeed = 5;

  // Worked out from the buffs.
  int attacks = 1;
  float size = 0;
  float speed = 0;
  float ionCannonDuration = 0;
  float finisher_dmg = 0;
  float finisher_aoe = 0;
  float disrupted_chance = 0;
  float disrupted_duration = 0;

  std::vector<Ref<LingeringEffect>> activeLingerings;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override;
  void OnDestroy() override;

 private:
  void OnLingeringTick(LingeringEffect& zone);
  void OnLingeringUpdate(LingeringEffect& zone);
  void OnLingeringDespawn(LingeringEffect& zone);
  Enemy* NextPrey(Vec3 zonePosition) const;
  Routine DelayedExplosion(float delay, Vec3 position);
};
