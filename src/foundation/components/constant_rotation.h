// Spins its object about one axis of the world on game time, so it stops while the battle is paused.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

class ConstantRotation final : public Component {
 public:
  Vec3 axis = kForward;
  float speed = 360;  // degrees a second
  float timer = 0;

 protected:
  void OnFrame() override {
    timer += Time::Delta();
    object().SetRotation(AngleAxis(timer * speed, axis));
  }
};
