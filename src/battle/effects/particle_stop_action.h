// Lets a template act when the particle system on this object has stopped.
#pragma once

#include "engine/core.h"

class ParticleStopAction final : public Component {
 public:
  Event<> particleStopAction;

 protected:
  void OnParticlesStopped() override { particleStopAction.Raise(); }
};
