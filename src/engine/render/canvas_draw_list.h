// The interface of one frame as plain triangles, which the canvas fills and the backend draws in order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

inline namespace Engine {

// A pixel is the texture times the vertex colour, both premultiplied, so that an alpha of 0 adds light.
struct CanvasDrawList {
  struct Vertex {
    Vec2 position;  // in pixels from the bottom left
    Vec2 uv;
    std::uint32_t color = 0;
  };

  struct Batch {
    const Texture* texture = nullptr;  // valid for this frame
    Rect clip;                         // in pixels
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  // Something opaque covers the whole screen, so no camera need draw to it.
  bool coversScreen = false;
};

// Replaces the list's content with the current world's canvases.
void FillCanvasDrawList(CanvasDrawList& list);

}  // namespace Engine
