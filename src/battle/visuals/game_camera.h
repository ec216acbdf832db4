// The battle's camera, within reach of whatever wants to shake it or to know what it sees.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core.h"
#include "engine/render/camera.h"

// Its object also carries the camera, and an animator with the trigger "shake".
class GameCamera final : public Component {
 public:
  // The one created last; null when there is none.
  static GameCamera* Instance() { return InstanceOf<GameCamera>(); }
  static bool IsRunning() { return Instance() != nullptr; }

  void Shake();
  // The camera's view planes, worked out once a frame for all the enemies that ask.
  const std::array<Plane, 6>& ViewPlanes();

  Ref<Engine::Camera> Camera;

 protected:
  void OnCreate() override;

 private:
  std::array<Plane, 6> viewPlanes_;
  std::int64_t viewPlanesFrame_ = -1;
};
