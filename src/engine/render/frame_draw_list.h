// Everything that one frame shows, as plain data for a backend to draw in order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

inline namespace Engine {

// One camera's picture: its meshes, then its particles and trails.
struct ViewDrawList {
  struct Instance {
    std::array<Vec4, 3> rows;  // of its transform
    Color tint;
    float damageBlend = 0;
    float treadShift = 0;  // how far the stripes have run, from 0 to 1
  };

  struct Batch {
    Asset<Mesh> mesh;
    Asset<Material> material;
    bool fading = false;    // an opaque material on renderers whose tint lets the background through
    bool mirrored = false;  // the transforms turn the triangles round
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;

    bool opaque() const { return material->blend == Blend::Opaque && !fading; }
  };

  // The colour is premultiplied, so that light and smoke share one draw call.
  struct EffectVertex {
    Vec3 position;
    Vec2 uv;  // in the effect atlas
    std::uint32_t color = 0;
  };
  using EffectQuad = std::array<EffectVertex, 4>;

  std::shared_ptr<const RenderTexture> target;  // none is the screen
  std::optional<Color> clearColor;
  Mat4 viewProjection;
  Vec3 eye;
  Lighting lighting;
  std::vector<Instance> instances;
  std::vector<Batch> batches;  // the opaque ones first
  std::vector<EffectQuad> effects;
};

struct FrameDrawList {
  int drawCalls() const;
  int triangles() const;

  int width = 0;  // of the screen, in pixels
  int height = 0;
  bool instancing = true;
  std::vector<ViewDrawList> views;  // those into textures first
  CanvasDrawList canvas;
};

// Replaces the list's content with the current world as it stands. It changes nothing in the game, and a list
// that is filled again reuses its memory.
void FillFrameDrawList(FrameDrawList& list);

}  // namespace Engine
