/*
 * Runs the visible part of a projectile through one flight at a time. Entering play stores the
 * carrier and resets routines, renderers, animator and arc; the frame calls then pose the arc from
 * the carrier's remaining distance to its target. Leaving play drops the carrier and either hides
 * the object at once or hides it in two steps through a routine.
 */
#include "battle/effects/projectile_graphic_controller.h"

#include "battle/effects/projectile.h"
#include "battle/effects/vfx_pool.h"
#include "battle/visuals/game_camera.h"

namespace {

constexpr float kMuzzleFlashSeconds = 1;

void Show(const std::vector<Ref<Renderer>>& renderers, bool shown) {
  for (const auto& renderer : renderers) renderer->SetEnabled(shown);
}

}  // namespace

void ProjectileGraphicController::OnEnterPlay(Projectile& carrier) {
  // Comes before the reset, which rebinds the animator only while the object is active in the
  // scene.
  object().SetActive(true);
  projectile_ = carrier;
  // Needs projectile_ set, because it reads the distance to the target from it without a check.
  ResetVisuals();
}

void ProjectileGraphicController::OnWillExitPlay(float /*delay*/) {
  projectile_ = nullptr;
  if (delayedCullRenderers.empty()) {
    object().SetActive(false);
  } else {
    StartRoutine(CullGraphicsRoutine());
  }
}

void ProjectileGraphicController::SpawnMuzzleFlash() {
  if (!muzzleFlashPrefab) return Log::Warning("Failed to load the MuzzleFlash prefab");
  if (!projectile_) return;

  VFXPoolObject& flash = VFXPool::instance().GetObject(muzzleFlashPrefab);
  flash.object().SetPosition(projectile_->position());
  flash.object().LookAlong(projectile_->direction);
  flash.ReturnToPool(kMuzzleFlashSeconds);
}

void ProjectileGraphicController::DoCameraShake() {
  if (GameCamera* camera = GameCamera::Instance()) camera->Shake();
}

Routine ProjectileGraphicController::DelayedAnimationTrigger(std::string trigger, float delay) {
  co_await Seconds(delay);
  // Tested after the wait, since the animator may have gone in the meantime.
  if (animator) animator->SetTrigger(trigger);
}

void ProjectileGraphicController::OnStart() {
  // Both levels are checked before the grandchild is taken. Without one arcTransform_ stays null,
  // and the arc runs its course but moves nothing.
  if (object().childCount() > 0 && object().child(0).childCount() > 0) {
    arcTransform_ = object().child(0).child(0);
  }
}

void ProjectileGraphicController::OnFrame() {
  if (doArcMotion_) UpdateArcMotion();
}

void ProjectileGraphicController::ResetVisuals() {
  // A cull routine still waiting from the last flight would otherwise hide the delayed renderers
  // in the middle of this one.
  StopAllRoutines();
  Show(instaCullRenderers, true);
  Show(delayedCullRenderers, true);
  if (animator && object().activeInScene()) {
    animator->Rebind();
    animator->Advance(0);
  }
  // The length of the whole way, against which the arc measures its progress, so it must be set
  // before the arc starts.
  startDistanceToTarget_ = projectile_->distanceToTarget();
  if (arcMotion) ActivateArcMotion();
}

void ProjectileGraphicController::ActivateArcMotion() {
  // A cone of 60 gives a lean between -30 and 30 degrees, drawn anew for each flight.
  const float lean = Random::Decoration().Range(-firingConeAngle / 2, firingConeAngle / 2);
  if (firingAngleTransform) firingAngleTransform->SetLocalEulerAngles({0, 0, lean});
  doArcMotion_ = true;
  // Now, or a reused shell would show for a frame in the pose in which it last landed.
  UpdateArcMotion();
}

void ProjectileGraphicController::UpdateArcMotion() {
  // With the carrier gone the distance counts as 0, so the next update sets the pose of the arc's
  // end and switches the arc off.
  const float distanceToTarget = projectile_ ? projectile_->distanceToTarget() : 0;
  const float normalizedDistanceToTarget = InverseLerp(0, startDistanceToTarget_, distanceToTarget);
  if (arcTransform_) {
    // Launched 20 from the target with 5 still to go, this is 1 - 0.25 = 0.75, the point at which
    // both curves are read.
    const float flown = 1 - normalizedDistanceToTarget;
    arcTransform_->SetLocalPosition({0, heightCurve.Evaluate(flown), 0});
    arcTransform_->SetLocalEulerAngles({angleXCurve.Evaluate(flown), 0, 0});
  }
  if (distanceToTarget <= 0) doArcMotion_ = false;
}

Routine ProjectileGraphicController::CullGraphicsRoutine() {
  Show(instaCullRenderers, false);
  if (impact) impact->Play();
  co_await Seconds(delayedCullTime);
  Show(delayedCullRenderers, false);
}
