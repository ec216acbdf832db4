// Shows what happens to an enemy: its gait, treads, muzzle flashes, hit flash, status effects and death.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemies/modifier.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "foundation/assets/buckets.h"

class VFXPoolObject;

// A marker for components that show something of the battle.
class GraphicControllerBase : public Component {};

// The animator on the same object reads the floats "MovementSpeed", "MovementBlend" (0 walking, 1 standing)
// and "AttackBlend" (1 during continuous fire), and the trigger "Attack".
class EnemyGraphicController final : public Component {
 public:
  static constexpr const char* statusVFXBucketPath = "Buckets/DebuffBucket";

  void OnEnemySpawn(Enemy& enemy);
  // The enemy calls these in its frame, each when what it shows has changed: the visuals of its status
  // effects, and the animator's playback speed, which follows the enemy's speed factor.
  void StatusVFXTick();
  void ShowSlowing(float speed);
  void PlayRunAnimation();
  void PlayIdleAnimation();
  void PlayAttackAnimation();
  void TakeDamage();
  void Death();

  void ResetVisuals();
  void UpdateMovementAnimationSpeed(float speed);
  void TriggerMuzzleFlash();
  void StopMuzzleFlash();

  float animationSpeed = 1;  // the enemy sets it to its walking speed
  bool hasTreads = false;
  float treadSpeed = 0;
  float muzzleFlashDuration = 0;  // at 0 the emitters play until the enemy walks, stops or dies
  bool continuousFire = false;
  float deathFxSizeMod = 1;
  float deathCullingDelay = 0;
  float rotXOffset = 0;  // the model's tilt, in degrees
  float shadowSizeMod = 1;
  Vec3 shadowOffset;
  Ref<SceneObject> debuffTransform;
  std::vector<Ref<MeshRenderer>> meshes;  // the first carries the treads
  std::vector<Ref<SceneObject>> muzzleFlashes;
  Asset<ObjectTemplate> deathFX;
  Ref<SceneObject> projectileSpawnPos;  // without it the enemy attacks in melee
  ProjectileTypes projectileType = ProjectileTypes::RPG;
  std::string iconAssetPath;
  float orginalTreadSpeed = 0;  // treadSpeed as it was at the spawn, which walking shows

 protected:
  void OnDestroy() override;

 private:
  void SetStance(float movementBlend, float treads);
  void SetParameter(std::string_view name, float value);
  void SetTreadSpeed(float speed);
  void ShowMeshes(bool visible);
  void SpawnDeathFX();
  Ref<VFXPoolObject> SpawnStatusVFX(std::string_view identifier);

  Routine DeathRoutine();
  Routine TimedMuzzleFlashRoutine(float duration);

  Ref<Enemy> enemy_;
  Ref<Animator> animator_;
  std::vector<Ref<ParticleSystem>> flashEmitters_;
  Asset<Ostrel::Utils::PrefabBucket> statusVFXBucket_;
  std::map<std::string_view, Ref<VFXPoolObject>> statusVFXObjects_;
};
