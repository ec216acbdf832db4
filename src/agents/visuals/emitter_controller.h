// Switches the particle systems at and below its object.
#pragma once

#include "agents/visuals/controller_base.h"

class EmitterController final : public ControllerBase {
 public:
  void ToggleEmmission(bool toggle);

  // Any toggle also destroys the object, once a particle emitted now would be gone.
  bool autoDestroy = false;

 private:
  Routine DestroyAfter(float seconds);
};
