// Gathers the meshes that one camera can see into a batch for each mesh and material.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/frame_draw_list.h"
#include "engine/render/viewpoint.h"

inline namespace Engine {

class MeshBatcher {
 public:
  void Begin(const Viewpoint& viewpoint);
  // Leaves out what lies outside the view or is faded away.
  void Add(const Asset<Mesh>& mesh, const Asset<Material>& material, const Mat4& transform,
           const MaterialProperties& properties);
  // Replaces the view's batches and instances.
  void End(ViewDrawList& view);

 private:
  static constexpr int kChains = 256;
  static constexpr int kNone = -1;

  struct Group {
    ViewDrawList::Batch batch;
    std::vector<ViewDrawList::Instance> instances;
    int nextInChain = kNone;
  };

  bool IsInView(const Bounds& bounds, const Mat4& transform) const;
  Group& GroupOf(const Asset<Mesh>& mesh, const Asset<Material>& material, bool fading, bool mirrored);

  // Four floats that the compiler works on at once, on any processor.
  using Lanes = float __attribute__((vector_size(16)));

  // Four of the view's planes, axis by axis. The six of them fill two, and the two spare ones lie through the
  // center of whatever is tested, at no distance.
  struct Planes {
    Lanes x;
    Lanes y;
    Lanes z;
    Lanes offset;
  };

  std::array<Planes, 2> planes_;
  double now_ = 0;
  // A hash table by mesh that allocates nothing once it has seen a few frames: groups beyond groupCount_ are
  // kept for their memory.
  std::array<int, kChains> chains_;
  std::vector<Group> groups_;
  int groupCount_ = 0;
};

}  // namespace Engine
