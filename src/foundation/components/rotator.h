// Turns or swings its object about the world's axes on real time, so it goes on while the battle is paused.
#pragma once

#include "engine/core/component.h"
#include "foundation/components/read_only_attribute.h"

class Rotator final : public Component {
 public:
  struct AxisSettings {
    AxisSettings() = default;
    AxisSettings(float _speed, bool _pingPong, float _arc) : speed(_speed), pingPong(_pingPong), arc(_arc) {}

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
  ReadOnlyAttribute<float> rotX = 0;
  ReadOnlyAttribute<float> rotY = 0;
  ReadOnlyAttribute<float> rotZ = 0;

  // Goes on from the object's present rotation instead.
  void GetStartRotation();

 protected:
  void OnLateFrame() override;
};
