/*
 * Shows a weapon's shot or lasting effect: it follows the agent, bends the model along an arc, and
 * hides it at the end. Assigning an agent resets the visuals, which also cancels routines left
 * from the last use. Each frame then handles at most one pending event before any movement.
 */
#include "agents/visuals/weapon_graphic_controller.h"

#include "battle/effects/vfx_pool.h"
#include "battle/visuals/game_camera.h"
#include "menus/shell/main_menu.h"

namespace {

constexpr float kHideLead = 1.5f;

void SetShown(const std::vector<Ref<Renderer>>& renderers, bool enabled) {
  for (Renderer* renderer : renderers) {
    if (renderer) renderer->SetEnabled(enabled);
  }
}

}  // namespace

void WeaponGraphicController::OnStart() {
  // The arc is applied to a grandchild, apart from the object's own transform, which follows the
  // agent. Without that grandchild the arc moves nothing.
  SceneObject* first = object().childCount() > 0 ? &object().child(0) : nullptr;
  if (first && first->childCount() > 0) arcTransform_ = first->child(0);
}

void WeaponGraphicController::OnFrame() {
  // These have no look of their own here; each only takes up a frame.
  using enum GfxEvent;
  // Returning early skips movement and culling for the frame. If a hit and an arrival are both
  // pending, the arrival waits for the next frame.
  for (const GfxEvent evt : {TookDamage, Died, EnteredRange, FiredWeapon, LeftRange}) {
    if (TryConsumeGfxEvent(evt)) return;
  }

  if (TryConsumeGfxEvent(ReachedTarget) && gfxType == GfxType::projectile) StartRoutine(Cull());
  UpdateControllerTransform(1, 0);
  if (doArcMotion_ && Agent) UpdateArcMotion();
  if (MainMenu::Instance() && !(Agent && Agent->IsActive())) object().SetActive(false);
}

void WeaponGraphicController::OnEnterPlay() {
  // Must come before the hide routine is started, because it stops all routines. A duration of 5
  // seconds triggers the hide at 3.5.
  ResetVisuals();
  if (gfxType == GfxType::continous) StartRoutine(HideAfter(Agent->Timer.duration - kHideLead));
}

void WeaponGraphicController::ResetVisuals() {
  StopAllRoutines();
  SetShown(instaCullRenderers, true);
  SetShown(delayedCullRenderers, true);
  if (animator && object().activeInScene()) {
    animator->Rebind();
    animator->Advance(0);
  }
  // The distance at the start is the baseline from which the arc's progress is measured.
  if (Agent) startDistanceToTarget_ = Agent->Movable.GetDistanceToTarget();
  if (arcMotion) ActivateArcMotion();
}

void WeaponGraphicController::ActivateArcMotion() {
  const float half = firingConeAngle / 2;
  // A cone of 30 degrees gives a random roll between -15 and 15.
  if (firingAngleTransform)
    firingAngleTransform->SetLocalEulerAngles({0, 0, Random::Decoration().Range(-half, half)});
  doArcMotion_ = true;
}

void WeaponGraphicController::UpdateArcMotion() {
  const float distanceToTarget = Agent->Movable.GetDistanceToTarget();
  // Arriving ends the motion, but this last pass still sets the arc to its end.
  doArcMotion_ = distanceToTarget > 0;
  if (!arcTransform_) return;

  // With 10 to go at the start and 4 now, 0.6 of the flight is done, and both curves are read
  // there.
  const float flown = 1 - InverseLerp(0, startDistanceToTarget_, distanceToTarget);
  arcTransform_->SetLocalPosition(kUp * heightCurve.Evaluate(flown));
  arcTransform_->SetLocalEulerAngles(kRight * angleXCurve.Evaluate(flown));
}

Routine WeaponGraphicController::Cull() {
  SetShown(instaCullRenderers, false);
  if (delayedCullRenderers.empty()) co_return;

  // A reset during this wait cancels the rest, so renderers just shown again are not hidden late.
  co_await Seconds(delayedCullTime);
  SetShown(delayedCullRenderers, false);
}

Routine WeaponGraphicController::HideAfter(float seconds) {
  co_await Seconds(seconds);
  if (animator) animator->SetTrigger("hide");
}

void WeaponGraphicController::SpawnMuzzleFlash() {
  if (!muzzleFlashPrefab) {
    // Reported even when there is no agent to flash for.
    Log::Warning("Failed to load the MuzzleFlash prefab");
  } else if (Agent) {
    SceneObject& flash = VFXPool::instance().GetObject(muzzleFlashPrefab).object();
    flash.SetPosition(Agent->Position());
    flash.LookAlong(Agent->Movable.TargetDirection());
  }
}

void WeaponGraphicController::DoCameraShake() {
  if (GameCamera::IsRunning()) GameCamera::Instance()->Shake();
}
