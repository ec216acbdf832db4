/*
 * Builds solids and measures their signed volume and bounds, which shows holes, triangles facing
 * inwards and placements that were applied wrongly.
 */
#include "engine/render/mesh_builder.h"

#include "support/world_test.h"

namespace {

constexpr Color kPaint = Color::White();

// Positive only when the surface is closed round its inside with every triangle facing out.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
    const Vec3 area =
        glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    EXPECT_THAT(Normalized(area), IsNear(corner(0).normal));
    // Adds the signed volume of the tetrahedron between the origin and the triangle. The cross
    // product is twice the triangle's area, hence 6 and not 3. Where the surface has a gap, the
    // sum depends on where the origin lies, which is why most solids are placed aside.
    volume += glm::dot(corner(0).position, area) / 6;
  }
  return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenInAMirror) {
  const Placement aside{.at = {3, 1, -2}, .turn = {20, 50, 70}};
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    float volume;
    float tolerance;
  } solids[] = {
      {"box",
       [&](auto& b) {
         b.Box({1, 2, 3}, kPaint, aside);
       },
       6, 0.001f},
      {"wedge",
       [&](auto& b) {
         b.TaperedBox({1, 2, 3}, {1, 0}, {0, 1}, kPaint, aside);
       },
       3, 0.001f},
      {"cylinder", [&](auto& b) { b.Cylinder(1, 2, kPaint, aside, 4); }, 4, 0.001f},
      {"cone", [&](auto& b) { b.Cone(1, 0, 3, kPaint, aside, 4); }, 2, 0.001f},
      {"sphere", [&](auto& b) { b.Sphere(1, kPaint, aside, 16); }, 4.19f, 0.4f},
      {"torus", [&](auto& b) { b.Torus(2, 1, kPaint, aside, 24); }, 6.28f, 0.1f},
      {"upright strut",
       [&](auto& b) {
         b.Strut({1, 0, 0}, {1, 4, 0}, 0.5f, kPaint);
       },
       1, 0.001f},
      {"rock", [&](auto& b) { b.Rock(1, 7, kPaint, aside); }, 2.2f, 0.8f},
  };
  for (const auto& solid : solids) {
    SCOPED_TRACE(solid.name);
    MeshBuilder builder;
    // Adds the solid and its mirror image, hence the halving below. A mirror image with its
    // triangles left inside out would count as negative and cancel the first.
    builder.MirrorX([&] { solid.add(builder); });
    EXPECT_NEAR(VolumeOf(builder.Build()) / 2, solid.volume, solid.tolerance);
  }
}

TEST(MeshBuilderTest, GroupsNestAndEnd) {
  MeshBuilder builder;
  builder.Group({.at = {10, 0, 0}, .turn = {0, 90, 0}}, [&] {
    // Scaled by 2, the box spans z from 1 to 3; the quarter turn lays that along x and the shift
    // makes it 11 to 13.
    builder.Group({.scale = Vec3(2)}, [&] { builder.Box(Vec3(1), kPaint, {.at = {0, 0, 1}}); });
  });
  // Added after both groups ended, this box stays at the origin and sets the lower x of -0.5.
  const Bounds bounds = builder.Box(Vec3(1), kPaint).Build().bounds;
  EXPECT_THAT(bounds.min(), IsNear(Vec3(-0.5f, -1, -1)));
  EXPECT_THAT(bounds.max(), IsNear(Vec3(13, 1, 1)));
}

}  // namespace
