// Composes a flat-shaded, low-poly mesh from primitives.
//
//   MeshBuilder b;
//   b.Box({1, 0.4f, 1.6f}, steel, {.at = {0, 0.5f, 0}});
//   b.MirrorX([&] { b.Cylinder(0.1f, 1, dark, {.at = {0.4f, 0.8f, 0.6f}, .turn = {90, 0, 0}}); });
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

inline namespace Engine {

// Where a primitive goes: it is scaled, turned (Euler degrees), then moved.
struct Placement {
  Vec3 at;
  Vec3 turn;
  Vec3 scale{1};
};

// What a primitive is made of; a plain colour converts to one.
struct Surface {
  constexpr Surface(Color color, float glow = 0, float tread = 0) : color(color), glow(glow), tread(tread) {}

  Color color;
  float glow;
  float tread;
};

// Every primitive is centred on its placement, and the round ones stand along y.
class MeshBuilder {
 public:
  MeshBuilder& Box(Vec3 size, Surface surface, const Placement& placement = {});
  // A box whose top face has the width and depth `top`, moved by `topShift` in x and z: hulls, ramps, wedges.
  MeshBuilder& TaperedBox(Vec3 size, Vec2 top, Vec2 topShift, Surface surface,
                          const Placement& placement = {});
  MeshBuilder& Cylinder(float radius, float height, Surface surface, const Placement& placement = {},
                        int sides = 8);
  MeshBuilder& Cone(float bottomRadius, float topRadius, float height, Surface surface,
                    const Placement& placement = {}, int sides = 8);
  MeshBuilder& Sphere(float radius, Surface surface, const Placement& placement = {}, int sides = 8);
  MeshBuilder& Torus(float radius, float thickness, Surface surface, const Placement& placement = {},
                     int sides = 12);
  // A square bar between two points: limbs, struts, aerials.
  MeshBuilder& Strut(Vec3 from, Vec3 to, float thickness, Surface surface);
  // A lumpy ball, the same for the same seed.
  MeshBuilder& Rock(float radius, int seed, Surface surface, const Placement& placement = {});
  // Flat in the x-z plane and facing up, with texture coordinates from 0 to 1.
  MeshBuilder& Quad(Vec2 size, Surface surface, const Placement& placement = {});
  // A flat ring facing up whose colour runs from one edge to the other; an inner radius of 0 makes a disc.
  MeshBuilder& Ring(float innerRadius, float outerRadius, Surface inner, Surface outer,
                    const Placement& placement = {}, int sides = 24);
  // One convex face, its corners clockwise as seen from the front.
  MeshBuilder& Face(std::span<const Vec3> corners, Surface surface);

  // What `add` adds is placed inside `placement`.
  MeshBuilder& Group(const Placement& placement, const std::function<void()>& add);
  // What `add` adds, and its mirror image across x = 0.
  MeshBuilder& MirrorX(const std::function<void()>& add);

  Mesh Build();

 private:
  // A circle of a shape that is turned about y.
  struct Hoop {
    float radius;
    float y;
  };

  // The surface through `hoops`, which run upwards along its outside.
  MeshBuilder& Lathe(std::span<const Hoop> hoops, int sides, Surface surface, const Placement& placement);
  // Gives the face's vertices, in the order of its corners; none for a face without area.
  std::span<Mesh::Vertex> AddFace(std::span<const Vec3> corners, Surface surface);
  std::span<Mesh::Vertex> AddFace(std::initializer_list<Vec3> corners, Surface surface);
  MeshBuilder& Within(const Mat4& transform, const std::function<void()>& add);

  Mesh mesh_;
  Mat4 transform_;
};

}  // namespace Engine
