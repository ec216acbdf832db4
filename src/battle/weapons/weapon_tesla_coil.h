// Chain lightning that holds every enemy in the chain still while it burns them.
#pragma once

#include <vector>

#include "battle/visuals/beam_weapon_graphic_controller.h"
#include "battle/weapons/aimed_weapon.h"

class WeaponTeslaCoil final : public AimedWeapon {
 public:
  void UpdateTargeting() override;

  // Set by the template.
  Asset<ObjectTemplate> beamPrefab;  // has a BeamWeaponGraphicController on its root
  Asset<ObjectTemplate> explosionPrefab;
  ProjectileTypes electricWaveProjectile = ProjectileTypes::ELECTRIC_WAVE_MINI;
  float preferredBounceDistance = 4;
  float lightningDuration = 1;
  int numDmgTicks = 6;
  float electricWaveSpeed = 15;

  float distanceToTarget = 0;
  std::vector<Ref<BeamWeaponGraphicController>> beams;  // one for each bolt of an activation

  // Worked out from the buffs.
  float attacks = 1;  // a fraction is one bolt more
  int bounces = 2;    // the enemies in a chain
  float electrified_dur = 0;
  float explosion_dmg = 0;
  float explosion_dmg_mod = 0;
  float explosion_size = 0;
  int electric_wave_count = 0;
  float electric_wave_dmg = 0;
  bool explode_on_hit = false;

 protected:
  void RecalculateBuffStats() override;
  void Fire() override;

 private:
  using EnemyList = std::vector<Ref<Enemy>>;

  Enemy* FindHead(const EnemyList& heads) const;
  EnemyList ChainFrom(Enemy& head) const;
  BeamWeaponGraphicController& BeamOf(int bolt);
  Routine ApplyDamage(Ref<Enemy> enemy, float seconds);
  void TriggerExplosion(Vec3 position);
  void SpawnMiniWaves(Vec3 position);
};
