/*
 * Turns an enemy's events into animator parameters, tread speed, particle bursts, timed routines
 * and pooled status effects. OnEnemySpawn has to come first, as it fetches the animator, the flash
 * emitters and the bucket that the other methods use. Walking and standing go through SetStance,
 * which also ends the display of an attack, while hits, timed muzzle flashes and deaths run as
 * routines that ResetVisuals cancels. StatusVFXTick compares the effects the enemy asks for with
 * those on show, and borrows or returns pool objects to match.
 */
#include "battle/visuals/enemy_graphic_controller.h"

#include "battle/effects/vfx_pool.h"
#include "battle/enemies/enemy.h"
#include "battle/visuals/damage_flash.h"

namespace {

constexpr float kDeathFxSeconds = 1.1f;
constexpr float kWalking = 0;
constexpr float kStanding = 1;

}  // namespace

void EnemyGraphicController::OnEnemySpawn(Enemy& enemy) {
  enemy_ = enemy;
  animator_ = object().Get<Animator>();
  for (const auto& flash : muzzleFlashes) {
    for (ParticleSystem* emitter : flash->GetAllInChildren<ParticleSystem>())
      flashEmitters_.emplace_back(emitter);
  }
  if (hasTreads) orginalTreadSpeed = treadSpeed;
  ResetVisuals();

  statusVFXBucket_ = Resources::Load<Ostrel::Utils::PrefabBucket>(statusVFXBucketPath);
  if (!statusVFXBucket_) Log::Error("Failed to load DebuffBucket: {}", statusVFXBucketPath);
}

void EnemyGraphicController::ResetVisuals() {
  // Routines stop first, or a death still waiting out its delay would hide the meshes again after
  // the reset. A cancelled hit flash no longer clears its own blend, so that is done below.
  StopAllRoutines();
  if (animator_) {
    animator_->Rebind();
    animator_->Advance(0);
  }
  for (const auto& mesh : meshes) mesh->properties.damageBlend = 0;
  UpdateMovementAnimationSpeed(animationSpeed);
  ShowMeshes(true);
}

void EnemyGraphicController::UpdateMovementAnimationSpeed(float speed) {
  SetParameter("MovementSpeed", speed);
  SetTreadSpeed(treadSpeed * speed);
}

void EnemyGraphicController::ShowSlowing(float speed) {
  if (animator_) animator_->speed = speed;
}

void EnemyGraphicController::PlayRunAnimation() { SetStance(kWalking, orginalTreadSpeed); }

void EnemyGraphicController::PlayIdleAnimation() { SetStance(kStanding, 0); }

void EnemyGraphicController::SetStance(float movementBlend, float treads) {
  SetTreadSpeed(treads);
  // In continuous fire "AttackBlend" is a plain value that stays at 1 until it is set back here;
  // the "Attack" trigger needs no such step.
  if (continuousFire) SetParameter("AttackBlend", 0);
  SetParameter("MovementBlend", movementBlend);
  StopMuzzleFlash();
}

void EnemyGraphicController::PlayAttackAnimation() {
  // A trigger is a parameter that its transition resets.
  SetParameter(continuousFire ? "AttackBlend" : "Attack", 1);
  TriggerMuzzleFlash();
}

void EnemyGraphicController::SetParameter(std::string_view name, float value) {
  if (animator_) animator_->SetFloat(name, value);
}

void EnemyGraphicController::SetTreadSpeed(float speed) {
  if (hasTreads && !meshes.empty()) meshes.front()->properties.treadSpeed = speed;
}

void EnemyGraphicController::ShowMeshes(bool visible) {
  for (const auto& mesh : meshes) mesh->object().SetActive(visible);
}

void EnemyGraphicController::TriggerMuzzleFlash() {
  if (flashEmitters_.empty()) return Log::Warning("{}: No muzzleflash emitter found", object().name);
  for (const auto& emitter : flashEmitters_) emitter->Play();
  if (muzzleFlashDuration > 0) StartRoutine(TimedMuzzleFlashRoutine(muzzleFlashDuration));
}

Routine EnemyGraphicController::TimedMuzzleFlashRoutine(float duration) {
  co_await Seconds(duration);
  StopMuzzleFlash();
}

void EnemyGraphicController::StopMuzzleFlash() {
  for (const auto& emitter : flashEmitters_) emitter->Stop();
}

// The routine keeps a view of meshes while it waits, so the vector must not be resized during a
// flash.
void EnemyGraphicController::TakeDamage() { StartRoutine(DmgFlashRoutine(meshes)); }

void EnemyGraphicController::Death() {
  StopMuzzleFlash();
  StartRoutine(DeathRoutine());
}

Routine EnemyGraphicController::DeathRoutine() {
  SpawnDeathFX();
  // The effect starts at once, and the model stays visible beneath it for deathCullingDelay
  // seconds.
  co_await Seconds(deathCullingDelay);
  ShowMeshes(false);
}

void EnemyGraphicController::SpawnDeathFX() {
  if (!deathFX) return Log::Warning("Failed to load the DeathFX resource");
  ShowEffect(deathFX, object().position(), deathFxSizeMod, kDeathFxSeconds);
}

void EnemyGraphicController::StatusVFXTick() {
  if (!enemy_) return;
  const std::vector<std::string_view> wanted = enemy_->GetStatusEffecVFXList();
  // An effect that has ended leaves its key with an empty slot, which the second loop fills again
  // if the effect returns.
  for (auto& [identifier, visual] : statusVFXObjects_) {
    if (visual && std::ranges::find(wanted, identifier) == wanted.end())
      std::exchange(visual, {})->ReturnToPool();
  }
  for (const std::string_view identifier : wanted) {
    // The map stores the view and not the text, so the characters behind an identifier must
    // outlive its entry.
    Ref<VFXPoolObject>& visual = statusVFXObjects_[identifier];
    if (!visual) visual = SpawnStatusVFX(identifier);
  }
}

Ref<VFXPoolObject> EnemyGraphicController::SpawnStatusVFX(std::string_view identifier) {
  const Asset<ObjectTemplate> prefab =
      statusVFXBucket_ ? statusVFXBucket_->Get(identifier, nullptr) : nullptr;
  // The slot then stays empty, and the next tick that wants this effect tries again.
  if (!prefab) return nullptr;

  VFXPoolObject& visual = VFXPool::instance().GetObject(prefab);
  SceneObject& shown = visual.object();
  shown.SetParent(debuffTransform ? debuffTransform.get() : &object(), Keep::LocalPose);
  shown.SetLocalPosition({});
  // Turns against the model's tilt: for a rotXOffset of 20 the local angle is -20.
  shown.SetLocalEulerAngles({-rotXOffset, 0, 0});
  shown.SetLocalScale(1);
  return visual;
}

void EnemyGraphicController::OnDestroy() {
  // The visuals are on loan from the pool and hang below this enemy, so they go back before it
  // disappears.
  for (const auto& [identifier, visual] : statusVFXObjects_) {
    if (visual) visual->ReturnToPool();
  }
  statusVFXObjects_.clear();
}
