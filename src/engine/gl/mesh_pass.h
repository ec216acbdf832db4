// Draws the mesh batches of a view.
#pragma once

#include <array>
#include <optional>

#include "engine/gl/mirror_cache.h"
#include "engine/gl/program.h"
#include "engine/gl/texture_store.h"
#include "engine/render/frame_draw_list.h"

inline namespace Engine {

namespace Gl {

class MeshPass {
 public:
  void Draw(const ViewDrawList& view, bool instancing, TextureStore& textures);
  // Frees the GL copies of meshes that nobody owns any more; until it is called they stay in
  // memory.
  void DropExpired() { meshes_.DropExpired(); }

 private:
  struct Uploaded {
    explicit Uploaded(const Mesh& mesh);

    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount;
    bool hasTreads;
  };

  const Program& ProgramFor(bool textured, bool treads);
  void DrawInstanced(const Uploaded& mesh, const ViewDrawList::Batch& batch) const;

  MirrorCache<Uploaded> meshes_;
  // Refilled by each instanced Draw, so it holds the instances of one view at a time.
  Buffer instances_;
  // Indexed by textured + 2 * treads, and empty until that variant is first drawn.
  std::array<std::optional<Program>, 4> programs_;
};

}  // namespace Gl

}  // namespace Engine
