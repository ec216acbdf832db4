// Draws what is only a texture times a colour: the particles and trails of a view, and the canvas.
#pragma once

#include <cstddef>

#include "engine/gl/program.h"
#include "engine/gl/texture_store.h"
#include "engine/render/frame_draw_list.h"

inline namespace Engine {

namespace Gl {

class SpritePass {
 public:
  SpritePass();

  void DrawEffects(const ViewDrawList& view, TextureStore& textures);
  void DrawCanvas(const CanvasDrawList& canvas, Vec2 screenSize, TextureStore& textures);

 private:
  struct Stream {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
  };

  void Begin(const Stream& stream, const Mat4& toClipSpace) const;
  void ReserveEffectIndices(std::size_t quads);

  Program program_;
  Texture effectAtlas_;
  Stream effects_;
  Stream canvas_;
  std::size_t indexedQuads_ = 0;
};

}  // namespace Gl

}  // namespace Engine
