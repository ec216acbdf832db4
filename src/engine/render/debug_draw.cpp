/*
 * Draws debug shapes by scaling two unit meshes, which are built once and kept with the current
 * colour in the world's DebugPen. Every call submits its meshes anew through Graphics::DrawMesh.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

inline namespace Engine {
namespace {

constexpr float kWireThickness = 0.03f;

struct DebugPen {
  void Draw(const Asset<Mesh>& mesh, Vec3 center, Vec3 size) const {
    Graphics::DrawMesh(mesh, Material::Translucent(), ComposeMatrix(center, Quat(), size), color);
  }

  Color color;
  Asset<Mesh> sphere = MakeAsset(MeshBuilder().Sphere(1, Color::White(), {}, 12).Build());
  Asset<Mesh> cube = MakeAsset(MeshBuilder().Box(Vec3(1), Color::White()).Build());
};

}  // namespace

void DebugDraw::SetColor(Color color) { WorldState<DebugPen>().color = color; }

void DebugDraw::Sphere(Vec3 center, float radius) {
  const auto& pen = WorldState<DebugPen>();
  pen.Draw(pen.sphere, center, Vec3(radius));
}

void DebugDraw::WireCube(Vec3 center, Vec3 size) {
  const auto& pen = WorldState<DebugPen>();
  // Each axis has four parallel edges, one at each corner of the face across it. For a size of (2,
  // 4, 6), those along x are 2.03 long and sit at y ±2 and z ±3.
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 edge(kWireThickness);
    // The extra thickness makes edges that meet fill their shared corner.
    edge[axis] += size[axis];
    for (const Vec2& corner : {Vec2(-0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)}) {
      Vec3 offset;
      offset[(axis + 1) % 3] = corner.x;
      offset[(axis + 2) % 3] = corner.y;
      pen.Draw(pen.cube, center + offset * size, edge);
    }
  }
}

}  // namespace Engine
