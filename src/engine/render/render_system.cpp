/*
 * Drops the last frame's loose meshes at Begin and steps particles, then trails, at Effects; with
 * no game time passing, neither moves nor ages.
 */
#include "engine/render/render_system.h"

#include "engine/core/time.h"

inline namespace Engine {

void RenderSystem::OnPhase(Phase phase) {
  if (phase == Phase::Begin) {
    looseMeshes.clear();
    looseTransforms.clear();
  }
  if (const float seconds = Time::Delta(); phase == Phase::Effects && seconds > 0) {
    particleSystems.ForEach([&](ParticleSystem& system) { system.Simulate(seconds); });
    trails.ForEach([&](TrailRenderer& trail) { trail.Simulate(seconds); });
  }
}

}  // namespace Engine
