/*
 * Registers the battle's camera on creation, then serves shakes and view planes.
 */
#include "battle/visuals/game_camera.h"

#include "engine/animation/animator.h"

void GameCamera::OnCreate() {
  InstanceOf<GameCamera>() = this;
  Camera = object().Get<Engine::Camera>();
}

void GameCamera::Shake() {
  if (Animator* animator = object().Get<Animator>()) animator->SetTrigger("shake");
}

const std::array<Plane, 6>& GameCamera::ViewPlanes() {
  // The first caller in a frame fixes the planes; a later camera move shows from the next frame
  // on.
  if (viewPlanesFrame_ != Time::FrameCount()) {
    viewPlanesFrame_ = Time::FrameCount();
    viewPlanes_ = Camera->ViewPlanes();
  }
  return viewPlanes_;
}
