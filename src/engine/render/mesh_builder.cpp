/*
 * Turns primitives into flat-shaded triangles that pile up in one mesh. Each primitive works out
 * corners in its own space and passes them to AddFace from inside a group, and the round ones get
 * there through Lathe. AddFace applies the current transform_ and appends vertices and indices.
 * Within changes transform_ only while a callback runs, which is what lets groups nest. Build fits
 * the bounds and hands the mesh over, leaving an empty one behind.
 */
#include "engine/render/mesh_builder.h"

#include <array>
#include <utility>

#include "engine/core/random.h"

inline namespace Engine {
namespace {

Mat4 MatrixOf(const Placement& placement) {
  return ComposeMatrix(placement.at, FromEuler(placement.turn), placement.scale);
}

// Corners lie half a step off the axes, so that a side, not an edge, faces forward. They run clockwise as
// seen from above.
Vec3 OnCircle(float radius, float y, int corner, int sides) {
  // The remainder makes corner `sides` the very same point as corner 0, so the last side closes
  // without a gap. With 4 sides, corner 0 lies at 45 degrees and corner 1 at 135.
  const float angle = 2 * kPi * (static_cast<float>(corner % sides) + 0.5f) / static_cast<float>(sides);
  return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, Surface surface, const Placement& placement) {
  return TaperedBox(size, {size.x, size.z}, {}, surface, placement);
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 size, Vec2 top, Vec2 topShift, Surface surface,
                                     const Placement& placement) {
  // Clockwise as seen from above, which the top face needs as it stands; the bottom takes them
  // backwards to face down.
  constexpr std::array<Vec2, 4> kCorners{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
  std::array<Vec3, 4> low;
  std::array<Vec3, 4> high;
  for (int i = 0; i < 4; ++i) {
    // The top is a size, not a share of the base: a depth of 2 shifted by 0.5 runs from -0.5 to
    // 1.5.
    const Vec2 above = kCorners[i] * top + topShift;
    low[i] = {kCorners[i].x * size.x, -size.y / 2, kCorners[i].y * size.z};
    high[i] = {above.x, size.y / 2, above.y};
  }
  return Group(placement, [&] {
    AddFace(high, surface);
    AddFace({low[3], low[2], low[1], low[0]}, surface);
    for (int i = 0; i < 4; ++i) AddFace({low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]}, surface);
  });
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, Surface surface, const Placement& placement,
                                   int sides) {
  return Cone(radius, radius, height, surface, placement, sides);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, Surface surface,
                               const Placement& placement, int sides) {
  // Lathe makes only the side; the two caps are added after it under the same placement.
  const std::array<Hoop, 2> hoops{{{bottomRadius, -height / 2}, {topRadius, height / 2}}};
  Lathe(hoops, sides, surface, placement);

  std::vector<Vec3> bottom;
  std::vector<Vec3> top;
  for (int i = 0; i < sides; ++i) {
    // Counting down turns the cap to face downwards: 8 sides give corners 0, 7, 6 and so on to 1.
    // A radius of 0 puts all the corners in one point, and AddFace then adds no cap.
    bottom.push_back(OnCircle(bottomRadius, -height / 2, sides - i, sides));
    top.push_back(OnCircle(topRadius, height / 2, i, sides));
  }
  return Group(placement, [&] { Face(bottom, surface).Face(top, surface); });
}

MeshBuilder& MeshBuilder::Sphere(float radius, Surface surface, const Placement& placement, int sides) {
  // Half as many bands as sides, rounded up: 8 sides give 4 bands, with hoops at 45, 90 and 135
  // degrees between the poles. The poles are written with a radius of exactly 0, so that their
  // corners coincide and the end bands become triangles.
  const int bands = std::max(2, (sides + 1) / 2);
  std::vector<Hoop> hoops{{0, -radius}};
  for (int i = 1; i < bands; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
    hoops.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
  }
  hoops.push_back({0, radius});
  return Lathe(hoops, sides, surface, placement);
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, Surface surface, const Placement& placement,
                                int sides) {
  const float half = thickness / 2;
  // The tube has a diamond section, and its first hoop is repeated to close it. Going up the
  // outside and down the inside keeps all four bands facing out of the tube. A radius of 1 and a
  // thickness of 0.2 reach from 0.9 to 1.1.
  const std::array<Hoop, 5> hoops{
      {{radius, -half}, {radius + half, 0}, {radius, half}, {radius - half, 0}, {radius, -half}}};
  return Lathe(hoops, sides, surface, placement);
}

MeshBuilder& MeshBuilder::Strut(Vec3 from, Vec3 to, float thickness, Surface surface) {
  const Vec3 along = Normalized(to - from);
  // A bar that is nearly upright would run along the up hint and leave its roll undecided, so it
  // takes forward as the hint instead.
  const Quat turn = LookRotation(along, std::abs(along.y) > 0.99f ? kForward : kUp);
  return Within(ComposeMatrix((from + to) / 2.0f, turn, Vec3(1)), [&] {
    Box({thickness, thickness, Distance(from, to)}, surface);
  });
}

MeshBuilder& MeshBuilder::Rock(float radius, int seed, Surface surface, const Placement& placement) {
  // An icosahedron, as two poles and two staggered rings of five, with every corner pushed about.
  constexpr int kRing = 5;
  RandomGenerator random(seed);
  // The draws come in a fixed order, top, bottom, then upper and lower in turn; changing it would
  // change the rock that a seed gives.
  const auto lumpy = [&](Vec3 corner) { return (corner + random.InsideUnitSphere() * 0.28f) * radius; };
  const Vec3 top = lumpy(kUp * 0.85f);
  const Vec3 bottom = lumpy(-kUp * 0.85f);
  std::array<Vec3, kRing> upper;
  std::array<Vec3, kRing> lower;
  for (int i = 0; i < kRing; ++i) {
    // The upper ring takes the even corners of ten and the lower ring the odd ones: 18, 90 degrees
    // and on above, 54, 126 and on below.
    upper[i] = lumpy(OnCircle(0.85f, 0.5f, 2 * i, 2 * kRing));
    lower[i] = lumpy(OnCircle(0.95f, -0.4f, 2 * i + 1, 2 * kRing));
  }
  return Group(placement, [&] {
    // Four triangles a step make the 20 faces. The corners were moved beforehand, so neighbouring
    // faces still meet.
    for (int i = 0; i < kRing; ++i) {
      const int next = (i + 1) % kRing;
      AddFace({top, upper[i], upper[next]}, surface);
      AddFace({upper[i], lower[i], upper[next]}, surface);
      AddFace({upper[next], lower[i], lower[next]}, surface);
      AddFace({bottom, lower[next], lower[i]}, surface);
    }
  });
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Surface surface, const Placement& placement) {
  constexpr std::array<Vec2, 4> kUvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  std::array<Vec3, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = {(kUvs[i].x - 0.5f) * size.x, 0, (kUvs[i].y - 0.5f) * size.y};
  return Group(placement, [&] {
    const auto vertices = AddFace(corners, surface);
    // A quad without area gives no vertices, so the loop goes by what came back.
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].uv = kUvs[i];
  });
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, Surface inner, Surface outer,
                               const Placement& placement, int sides) {
  return Group(placement, [&] {
    for (int i = 0; i < sides; ++i) {
      const auto vertices =
          AddFace({OnCircle(outerRadius, 0, i, sides), OnCircle(outerRadius, 0, i + 1, sides),
                   OnCircle(innerRadius, 0, i + 1, sides), OnCircle(innerRadius, 0, i, sides)},
                  outer);
      // The inner corners come last in the face. For a disc the two merge into one, which leaves
      // three vertices, hence the bound by size.
      for (std::size_t corner = 2; corner < vertices.size(); ++corner) {
        vertices[corner].color = inner.color.Packed();
        vertices[corner].glow = inner.glow;
      }
    }
  });
}

MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners, Surface surface) {
  AddFace(corners, surface);
  return *this;
}

MeshBuilder& MeshBuilder::Group(const Placement& placement, const std::function<void()>& add) {
  return Within(MatrixOf(placement), add);
}

MeshBuilder& MeshBuilder::MirrorX(const std::function<void()>& add) {
  add();
  // Runs `add` a second time, so whatever else it does also happens twice. The mirror plane is
  // that of the group around this call.
  return Group({.scale = {-1, 1, 1}}, add);
}

Mesh MeshBuilder::Build() {
  mesh_.RecalculateBounds();
  return std::exchange(mesh_, {});
}

MeshBuilder& MeshBuilder::Lathe(std::span<const Hoop> hoops, int sides, Surface surface,
                                const Placement& placement) {
  return Group(placement, [&] {
    // Written as a sum because the size is unsigned: with no hoops, size() - 1 would wrap round.
    for (std::size_t band = 0; band + 1 < hoops.size(); ++band) {
      const Hoop low = hoops[band];
      const Hoop high = hoops[band + 1];
      for (int i = 0; i < sides; ++i) {
        // Along the lower hoop and back along the upper one, which is clockwise from outside as
        // long as the hoops run upwards.
        AddFace({OnCircle(low.radius, low.y, i, sides), OnCircle(low.radius, low.y, i + 1, sides),
                 OnCircle(high.radius, high.y, i + 1, sides), OnCircle(high.radius, high.y, i, sides)},
                surface);
      }
    }
  });
}

// The span points into mesh_.vertices, so it must be used before another face is added, which may
// move them.
std::span<Mesh::Vertex> MeshBuilder::AddFace(std::span<const Vec3> corners, Surface surface) {
  // Corners that coincide, as at the tip of a cone, count once.
  std::vector<Vec3> placed;
  for (const Vec3& corner : corners) {
    const Vec3 position = TransformPoint(transform_, corner);
    // Only neighbours, and the last against the first, are compared, and exactly, after the
    // transform.
    if (placed.empty() || (position != placed.back() && position != placed.front()))
      placed.push_back(position);
  }

  Vec3 area;
  for (std::size_t i = 2; i < placed.size(); ++i) {
    // Summed over the whole fan, so that three leading corners in a line do not spoil the normal.
    // The length is twice the area, and zero means there is nothing to draw.
    area += glm::cross(placed[i - 1] - placed[0], placed[i] - placed[0]);
  }
  if (SqrLength(area) == 0) return {};

  // A mirror turns the face inside out.
  const bool mirrored = glm::determinant(glm::mat3(transform_)) < 0;
  const Vec3 normal = glm::normalize(mirrored ? -area : area);
  // Each face has vertices of its own, since a shared one could hold only one normal and the edges
  // would look smooth.
  const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const Vec3& position : placed) {
    mesh_.vertices.push_back({position, normal, {}, surface.color.Packed(), surface.glow, surface.tread});
  }
  // A fan from the first corner: a quad that starts at vertex 8 gives 8, 9, 10 and 8, 10, 11. In a
  // mirror the last two swap, giving 8, 10, 9 and 8, 11, 10, to stay clockwise.
  for (std::uint32_t last = first + 2; last < mesh_.vertices.size(); ++last) {
    mesh_.indices.insert(mesh_.indices.end(),
                         {first, mirrored ? last : last - 1, mirrored ? last - 1 : last});
  }
  return std::span(mesh_.vertices).subspan(first);
}

std::span<Mesh::Vertex> MeshBuilder::AddFace(std::initializer_list<Vec3> corners, Surface surface) {
  return AddFace(std::span(corners.begin(), corners.size()), surface);
}

MeshBuilder& MeshBuilder::Within(const Mat4& transform, const std::function<void()>& add) {
  // The new transform goes on the right, so it acts on a corner first and the surrounding groups
  // act after it.
  const Mat4 outer = std::exchange(transform_, transform_ * transform);
  add();
  transform_ = outer;
  return *this;
}

}  // namespace Engine
