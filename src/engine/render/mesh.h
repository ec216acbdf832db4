// Triangles with a colour a vertex.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

inline namespace Engine {

// Seen from its front, a triangle's corners run clockwise.
struct Mesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::uint32_t color = Color::White().Packed();
    float glow = 0;   // 1 shines in its own colour whatever the light
    float tread = 0;  // 1 shows stripes that run along z at the renderer's "_TreadSpeed"
  };

  void RecalculateBounds();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
};

}  // namespace Engine
