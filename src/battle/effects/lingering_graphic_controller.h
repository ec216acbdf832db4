// The visible part of a lingering effect: it restarts for each use and plays "hide" where the effect ended.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core.h"

class LingeringEffect;

class LingeringGraphicController final : public Component {
 public:
  void OnEnterPlay(LingeringEffect& carrier);
  void OnWillExitPlay(float delay);
  // For animation events.
  void DoCameraShake();

  float hideAnimationDuration = 1.5f;
  Ref<Animator> animator;                // without one the object is hidden as the effect ends
  Ref<LingeringEffect> lingeringEffect;  // none while out of play

 private:
  void ResetVisuals();
};
