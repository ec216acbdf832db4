// What the current world has to draw, and the step of its particles and trails.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"

inline namespace Engine {

class RenderSystem final : public System {
 public:
  // Meshes without an object: `count` of `looseTransforms`, from `first` on.
  struct LooseMeshes {
    Asset<Mesh> mesh;
    Asset<Material> material;
    Color tint;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  void OnPhase(Phase phase) override;

  ActiveList<Camera> cameras;  // the disabled ones too, since their subjects stay hidden from the others
  ActiveList<MeshRenderer> meshRenderers;
  ActiveList<ParticleSystem> particleSystems;  // only those that play
  ActiveList<TrailRenderer> trails;
  std::vector<LooseMeshes> looseMeshes;
  std::vector<Mat4> looseTransforms;
  bool supportsInstancing = true;
};

}  // namespace Engine
