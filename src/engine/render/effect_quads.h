// Turns particles and trails into quads that face one camera.
#pragma once

#include <vector>

#include "engine/render/frame_draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/viewpoint.h"

inline namespace Engine {

class EffectQuads {
 public:
  // Appends to `quads`, in the space of `subject` when there is one.
  EffectQuads(const Viewpoint& viewpoint, const SceneObject* subject,
              std::vector<ViewDrawList::EffectQuad>& quads);

  void Add(const ParticleSystem& system);
  void Add(const TrailRenderer& trail);

 private:
  void TracePath(const TrailRenderer& trail);

  const Viewpoint& viewpoint_;
  const SceneObject* subject_;
  Mat4 fromWorld_;
  std::vector<ViewDrawList::EffectQuad>& quads_;
  std::vector<TrailRenderer::Point> path_;
};

}  // namespace Engine
