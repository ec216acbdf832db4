/*
 * Shows and hides the graphics of a lingering effect as its carrier enters and leaves play.
 */
#include "battle/effects/lingering_graphic_controller.h"

#include "battle/effects/lingering_effect.h"
#include "battle/visuals/game_camera.h"

void LingeringGraphicController::OnEnterPlay(LingeringEffect& carrier) {
  // Must come before ResetVisuals, which rebinds the animator only on an active object.
  object().SetActive(true);
  lingeringEffect = carrier;
  ResetVisuals();
}

void LingeringGraphicController::OnWillExitPlay(float /*delay*/) {
  lingeringEffect = nullptr;
  if (animator) {
    // The object stays active to play this; the pool switches it off after the delay.
    animator->SetTrigger("hide");
  } else {
    object().SetActive(false);
  }
}

void LingeringGraphicController::DoCameraShake() {
  if (GameCamera* camera = GameCamera::Instance()) camera->Shake();
}

void LingeringGraphicController::ResetVisuals() {
  if (animator && object().activeInScene()) {
    animator->Rebind();
    animator->Advance(0);
  }
  StopAllRoutines();
}
