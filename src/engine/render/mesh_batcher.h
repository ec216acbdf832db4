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
    std::uint32_t count = 0;
    std::uint32_t nextPlace = 0;  // while End puts the instances in order
    int nextInChain = kNone;
  };

  bool IsInView(const Bounds& bounds, const Mat4& transform) const;
  int GroupOf(const Asset<Mesh>& mesh, const Asset<Material>& material, bool fading, bool mirrored);
  void SortInstances();

  // Four floats that the compiler works on at once, on any processor.
  using Lanes = float __attribute__((vector_size(16)));

  // Four of the view's planes, axis by axis. The six of them fill two, and the two spare ones are all zero,
  // which passes whatever is tested.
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
  // In the order they were added, with the group of each. They are written once and put in order where they
  // lie, since a second copy of them all costs more memory traffic than the moves; End hands the buffer to
  // the view and takes the view's old one.
  std::vector<ViewDrawList::Instance> instances_;
  std::vector<std::uint32_t> groupOf_;
  std::vector<std::uint32_t> sources_;  // where the instance for each place lies, while End sorts them
};

}  // namespace Engine
