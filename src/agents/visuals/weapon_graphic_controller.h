// The mirror of a shot, an explosion or a lingering effect.
#pragma once

#include <vector>

#include "agents/visuals/unit_controller.h"
#include "engine/animation/animator.h"
#include "engine/math/curve.h"
#include "engine/render/renderer.h"

class WeaponGraphicController final : public UnitController {
 public:
  // A projectile is hidden when it arrives; a continous effect gets the trigger "hide" before its timer ends.
  enum class GfxType { projectile, explosion, beam, continous };

  // For animation events.
  void SpawnMuzzleFlash();
  void DoCameraShake();

  GfxType gfxType = GfxType::projectile;
  Ref<Animator> animator;
  Asset<ObjectTemplate> muzzleFlashPrefab;

  // The first child of the first child rises and pitches by these curves of the share of the way flown, while
  // `firingAngleTransform` leans the whole arc to a random side within the cone.
  bool arcMotion = false;
  Curve heightCurve;
  Curve angleXCurve;
  Ref<SceneObject> firingAngleTransform;
  float firingConeAngle = 60;

  // Hidden on arrival, and that many seconds after it.
  std::vector<Ref<Renderer>> instaCullRenderers;
  float delayedCullTime = 0;
  std::vector<Ref<Renderer>> delayedCullRenderers;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void ResetVisuals() override;
  void OnEnterPlay() override;

 private:
  void ActivateArcMotion();
  void UpdateArcMotion();
  Routine Cull();
  Routine HideAfter(float seconds);

  Ref<SceneObject> arcTransform_;
  float startDistanceToTarget_ = 15;
  bool doArcMotion_ = false;
};
