/*
 * Polls the agent and its collected events each frame, and passes them on to the animator, the
 * meshes and the effect pool.
 */
#include "agents/visuals/enemy_mirror.h"

#include "battle/effects/vfx_pool.h"

namespace {

constexpr float kFlashSeconds = 0.15f;
constexpr float kDeathEffectSeconds = 2;

}  // namespace

void EnemyMirror::OnFrame() {
  if (!Agent) return;

  UpdateControllerTransform(1, 0);
  StatusVFXTick();
  // A hit sets the flash to full, and it fades over 0.15 seconds: a frame of 0.03 takes off 0.2.
  SetFlash(TryConsumeGfxEvent(GfxEvent::TookDamage) ? 1 : Clamp01(flash_ - Time::Delta() / kFlashSeconds));
  if (TryConsumeGfxEvent(GfxEvent::Died))
    ShowEffect(deathFX, Agent->Position(), 2 * Radius, kDeathEffectSeconds);

  animator->SetFloat("MovementSpeed", Agent->Movable.CurrentSpeed);
  animator->SetBool("MovementBlend", !Agent->StatusRegister.IsStatusSet(Game::Objects::StatusFlag::IsMoving));
  if (TryConsumeGfxEvent(GfxEvent::FiredWeapon)) animator->SetTrigger("Attack");
}

void EnemyMirror::ResetVisuals() {
  // ClearAgent has already dropped the agent, so this tick removes the status visuals.
  StatusVFXTick();
  SetFlash(0);
}

void EnemyMirror::SetFlash(float blend) {
  flash_ = blend;
  for (const auto& mesh : meshes) mesh->properties.damageBlend = blend;
}
