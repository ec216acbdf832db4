// The visible part of a projectile: it resets for each flight, may fly in an arc, and fades where the shot
// ended.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/math/curve.h"
#include "engine/render/particle_system.h"

class Projectile;

class ProjectileGraphicController final : public Component {
 public:
  void OnEnterPlay(Projectile& carrier);
  void OnWillExitPlay(float delay);

  // For animation events. A flash that comes after the flight has ended is dropped.
  void SpawnMuzzleFlash();
  void DoCameraShake();

  Routine DelayedAnimationTrigger(std::string trigger, float delay);

  Ref<Animator> animator;
  // An arc lifts and pitches the first child of the first child, by the share of the way that has been flown.
  bool arcMotion = false;
  Curve heightCurve;
  Curve angleXCurve;
  float firingConeAngle = 60;  // how far the arc may lean, from one side to the other
  Ref<SceneObject> firingAngleTransform;
  Asset<ObjectTemplate> muzzleFlashPrefab;
  // Without delayed renderers the whole object is hidden as the flight ends.
  std::vector<Ref<Renderer>> instaCullRenderers;
  std::vector<Ref<Renderer>> delayedCullRenderers;
  float delayedCullTime = 0;
  Ref<ParticleSystem> impact;  // played where the flight ends

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void ResetVisuals();
  void ActivateArcMotion();
  void UpdateArcMotion();
  Routine CullGraphicsRoutine();

  Ref<SceneObject> arcTransform_;
  float startDistanceToTarget_ = 15;
  bool doArcMotion_ = false;
  Ref<Projectile> projectile_;
};
