/*
 * Starts or stops a group of particle systems together.
 */
#include "agents/visuals/emitter_controller.h"

#include "engine/render/particle_system.h"

namespace {

constexpr float kGraceSeconds = 0.5f;

}  // namespace

void EmitterController::ToggleEmmission(bool toggle) {
  float longestLife = 0;
  for (ParticleSystem* particles : object().GetAllInChildren<ParticleSystem>()) {
    // Systems already in the wanted state are left alone.
    if (toggle != particles->isEmitting()) toggle ? particles->Play() : particles->Stop();
    longestLife = std::max(longestLife, particles->effect->lifetime.max);
  }
  // With longest lifetimes of 1 and 2.5 seconds, the object goes after 3.
  if (autoDestroy) StartRoutine(DestroyAfter(longestLife + kGraceSeconds));
}

Routine EmitterController::DestroyAfter(float seconds) {
  co_await Seconds(seconds);
  object().Destroy();
}
