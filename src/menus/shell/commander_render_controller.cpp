/*
 * Turns the figure with sideways drags and, after the touch ends, brings it back to the front.
 * Each frame handles touches before the return, so a touch that begins in this frame halts the
 * return at once.
 */
#include "menus/shell/commander_render_controller.h"

#include "engine/input/input.h"
#include "menus/touch_helpers.h"

void CommanderRenderController::OnCommanderTapped() {
  if (animator->stateName() == "Idle" && !touchMoved) animator->SetTrigger("tap");
}

void CommanderRenderController::OnTouchEnded() {
  touchMoved = false;
  touchIsPressed = false;
  resetRotation = true;
  resetTimer = 0;
}

void CommanderRenderController::OnFrame() {
  UpdateTouches();
  if (resetRotation && !touchIsPressed) {
    resetTimer += Time::Delta();
    // Starts from the current angle each frame, not from the one at release, so the turn closes in
    // faster than a linear one. At 0.25 of 0.5 seconds it covers half of what is left; from
    // resetTime on, the clamped factor 1 lands exactly on kFront.
    TurnTo(Lerp(commanderTransform->localEulerAngles().y, kFront, Clamp01(resetTimer / resetTime)));
  }
  if (resetTimer > resetTime) resetRotation = false;
}

void CommanderRenderController::UpdateTouches() {
  for (const Touch& touch : Input::Touches()) {
    const SceneObject* hit = ObjectUnder(touch.position);
    if (!hit || hit->name != kRenderName) {
      // A finger that slides off the figure counts as lifted.
      if (touchIsPressed) OnTouchEnded();
      continue;
    }
    switch (touch.phase) {
      case Touch::Phase::Began:
        touchIsPressed = true;
        touchStartPosition = touch.position;
        break;
      case Touch::Phase::Moved:
        touchMoved |= IsDrag(touchStartPosition, touch.position);
        TurnTo(rotY - touch.deltaPosition.x * dragSensitivity);
        break;
      case Touch::Phase::Stationary: break;
      case Touch::Phase::Ended:
      case Touch::Phase::Canceled: OnTouchEnded(); break;
    }
  }
}

void CommanderRenderController::TurnTo(float yaw) {
  // Remembered so that the next drag goes on from wherever the return had got to.
  rotY = yaw;
  commanderTransform->SetLocalEulerAngles({0, yaw, 0});
}
