// Lets a finger turn the commander figure, which then turns back to the front, and has a tap make it salute.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core.h"

class CommanderRenderController final : public Component {
 public:
  // The interface object that shows the figure.
  static constexpr const char* kRenderName = "CommanderRender";

  void OnCommanderTapped();
  void OnTouchEnded();

  Ref<Animator> animator;
  Ref<SceneObject> commanderTransform;
  float dragSensitivity = 1;  // degrees a pixel
  float resetTime = 0.5f;

 protected:
  void OnFrame() override;

 private:
  static constexpr float kFront = 180;

  void UpdateTouches();
  void TurnTo(float yaw);

  Vec2 touchStartPosition;
  bool touchIsPressed = false;
  bool touchMoved = false;
  bool resetRotation = false;
  float rotY = kFront;
  float resetTimer = 0;
};
