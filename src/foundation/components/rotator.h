// Turns or swings its object about the world's axes on real time, so it goes on while the battle is paused.
#pragma once

#include "engine/core/component.h"

class Rotator final : public Component {
 public:
  struct AxisSettings {
    float speed = 1;  // degrees a second
    bool pingPong = false;
    float arc = 10;  // the whole width of the swing, in degrees
  };

  bool animateX = false;
  bool animateY = false;
  bool animateZ = false;
  AxisSettings x;
  AxisSettings y;
  AxisSettings z;
  // The angles that it applies, whatever rotation the object had before.
  float rotX = 0;
  float rotY = 0;
  float rotZ = 0;

  // Goes on from the object's present rotation instead.
  void GetStartRotation();

 protected:
  void OnLateFrame() override;
};
