/*
 * Builds the desert round the lane as two meshes and lights a fire on the wrecked truck. The
 * scenery must be finished first, because the ground mesh reads its triangles back to lay their
 * shadows flat, along with the tracks and craters. The camera looks towards negative z, so
 * positive x is the left of the screen and the sun's side. The random numbers start from fixed
 * seeds, so the map is the same on each run.
 */
#include "content/map/desert.h"

#include <array>

#include "content/map/battle_camera.h"
#include "content/map/props.h"
#include "engine/core/random.h"

namespace Content {
namespace {

constexpr Color kLaneSand = Color::Hex(0xd6a274);
constexpr Color kVergeSand = Color::Hex(0xbd7f58);
constexpr Color kRut = Color::Hex(0xbb8860);
constexpr Color kScorch = Color::Hex(0x80594c);
constexpr Surface kShade = Glowing(Color::Hex(0x80566a));

// The ground lies just below 0, and what is drawn on it just above, in this order.
constexpr float kMarkHeight = 0.005f;
constexpr float kShadeHeight = 0.03f;

constexpr Vec3 kTruck{-5.5f, 0, -8.6f};
constexpr Vec3 kLeftBeacon{5.3f, 0, -22.6f};

// Facets, which grow coarser away from the lane: only an unusually wide window sees that far.
void Ground(MeshBuilder& b) {
  constexpr int kHalfColumns = 11;
  constexpr int kRows = 30;
  RandomGenerator random(1);
  std::array<std::array<Vec3, 2 * kHalfColumns + 1>, kRows + 1> grid;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = -kHalfColumns; column <= kHalfColumns; ++column) {
      const auto across = static_cast<float>(column);
      const Vec2 jitter = random.InsideUnitCircle() * 0.5f;
      // The fifth power leaves the middle columns about 1.45 apart and throws the outer ones wide:
      // before the jitter, column 4 lies at 6.06 and column 11 at 56.2. The jitter's radius of 0.5
      // is less than half the spacing, so neighbours do not change places. Heights stay at or
      // below 0, under the marks.
      grid[row][column + kHalfColumns] = {across * 1.45f + std::pow(across, 5.0f) / 4000 + jitter.x,
                                          random.Range(-0.075f, 0.0f),
                                          9 - 1.75f * static_cast<float>(row) + jitter.y};
    }
  }

  const auto facet = [&](const std::array<Vec3, 3>& corners) {
    // One colour for a whole facet, from its middle's distance to the lane's centre: at 3 it is
    // lane sand, at 6.5 verge sand, at 4.75 half of each. The random shift of up to 0.4 frays the
    // border.
    const float out = std::abs(corners[0].x + corners[1].x + corners[2].x) / 3;
    b.Face(corners, Lerp(kLaneSand, kVergeSand, InverseLerp(3, 6.5f, out + random.Range(-0.4f, 0.4f))));
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < 2 * kHalfColumns; ++column) {
      // Both triangles of a cell run round in the same direction, which keeps them facing up;
      // swapping two corners would turn one over.
      facet({grid[row][column], grid[row][column + 1], grid[row + 1][column]});
      facet({grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]});
    }
  }
}

// The prints of a pair of treads that wander down the lane.
void Tracks(MeshBuilder& b, float centre, float sway, float phase, float endZ) {
  constexpr float kWavelength = 5.5f;
  for (float z = -32; z < endZ; z += 0.34f) {
    const float angle = z / kWavelength + phase;
    // The slope of the sine below, as an angle, so that the prints point along the path. With a
    // sway of 1.1 the slope is at most 0.2, or about 11 degrees.
    const float yaw = std::atan(sway / kWavelength * std::cos(angle)) * kRadiansToDegrees;
    const Color color = Lerp(kRut, kLaneSand, InverseLerp(endZ - 4, endZ, z));
    b.Group({.at = {centre + sway * std::sin(angle), kMarkHeight, z}, .turn = {0, yaw, 0}}, [&] {
      b.MirrorX([&] { b.Quad({0.34f, 0.2f}, color, {.at = {0.55f, 0, 0}}); });
    });
  }
}

void Crater(MeshBuilder& b, Vec3 at, float radius) {
  // At 0.01, above the tracks at 0.005 and under the shade at 0.03, so that a crater covers the
  // tracks that cross it.
  b.Group({.at = at + kUp * (2 * kMarkHeight), .turn = {0, at.z * 40, 0}}, [&] {
    b.Ring(0, 0.7f * radius, kScorch, kScorch.Shaded(1.2f), {}, 9);
    b.Ring(0.7f * radius, 1.5f * radius, kRut, kLaneSand, {}, 9);
    for (int i = 0; i < 7; ++i) {
      const Vec3 rim = AngleAxis(static_cast<float>(i * 49 + i * i), kUp) * kForward * (0.78f * radius);
      b.Rock(0.2f * radius, i, kRut, {.at = rim, .scale = {1.2f, 0.6f, 1.2f}});
    }
  });
}

void Marks(MeshBuilder& b) {
  Tracks(b, 1.7f, 1.1f, 0.5f, -3);
  Tracks(b, -1.9f, 0.9f, 2.6f, -7);
  Crater(b, {-2.6f, 0, -4.6f}, 0.85f);
  Crater(b, {3.5f, 0, -13.4f}, 0.7f);
  Crater(b, {-0.3f, 0, -17.5f}, 0.95f);
}

void Cliffs(MeshBuilder& b) {
  struct Butte {
    float x, z, radius, height;
  };
  // Those on the sun's side are lower near the lane, or their shadows would fill it.
  constexpr Butte kButtes[] = {{8.1f, -3.9f, 2.7f, 2.2f},
                               {8.6f, -9.5f, 3, 2.5f},
                               {8.4f, -17, 2.6f, 2.1f},
                               {9.5f, -21.5f, 3.2f, 3.2f},
                               {7.6f, -28, 3.6f, 3.6f},
                               {-7.9f, -4.4f, 2.7f, 3},
                               {-8.6f, -12.6f, 3, 3.8f},
                               {-8.1f, -17.6f, 2.5f, 2.6f},
                               {-9.6f, -22.5f, 3.4f, 4.4f},
                               {-7, -28.5f, 3.5f, 3.4f},
                               {3.4f, -35, 3, 3},
                               {-3.6f, -36.5f, 3.2f, 4},
                               {14.5f, -6, 4.2f, 3.6f},
                               {15, -16, 4.4f, 4.4f},
                               {14, -29, 5, 5.5f},
                               {-14, -7, 4.4f, 5},
                               {-15, -18, 4.6f, 5.6f},
                               {-13.5f, -30, 5, 6},
                               {10, 3.5f, 3, 2},
                               {-10, 3, 3.2f, 3},
                               {24, -11, 6, 5},
                               {-25, -12, 6, 6},
                               {25, -27, 7, 6},
                               {-25, -28, 7, 7}};
  int seed = 0;
  for (const Butte& butte : kButtes) {
    // The seed is the butte's place in the list, so a row put in the middle reshapes those after
    // it. Appending leaves the others as they are.
    b.Group({.at = {butte.x, 0, butte.z}}, [&] { Props::Mesa(b, butte.radius, butte.height, ++seed); });
  }
}

void Wreckage(MeshBuilder& b) {
  const struct {
    void (*add)(MeshBuilder&);
    Placement placement;
  } props[] = {
      {Props::WreckedTruck, {.at = kTruck, .turn = {0, 14, 0}}},
      {Props::FallenGiant, {.at = {5.75f, 0, -13.8f}, .turn = {0, -18, 0}}},
      {Props::Barrels, {.at = {5.15f, 0, -6.6f}}},
      {Props::Barrels, {.at = {-6, 0, -20}, .turn = {0, 130, 0}}},
      {Props::Pylon, {.at = {-5.5f, 0, -15}, .turn = {0, 20, 0}}},
      {Props::Cactus, {.at = {5.5f, 0, -9.2f}, .turn = {0, 20, 0}}},
      {Props::Cactus, {.at = {6, 0, -19.2f}, .turn = {0, 170, 0}, .scale = Vec3(1.15f)}},
      {Props::Cactus, {.at = {-5.3f, 0, -5.2f}, .turn = {0, 200, 0}, .scale = Vec3(0.8f)}},
      {Props::TankTrap, {.at = {5, 0, -2.4f}}},
      {Props::TankTrap, {.at = {5.3f, 0, -3.7f}, .turn = {0, 50, 0}}},
      {Props::TankTrap, {.at = {-5, 0, -2.7f}, .turn = {0, 25, 0}}},
      {Props::Beacon, {.at = kLeftBeacon}},
      {Props::Beacon, {.at = kLeftBeacon * Vec3(-1, 1, 1)}},
  };
  for (const auto& prop : props) b.Group(prop.placement, [&] { prop.add(b); });
}

void Scatter(MeshBuilder& b) {
  RandomGenerator random(5);
  const auto onVerge = [&](int i, float from, float to) {
    return Placement{
        .at = {(i % 2 == 0 ? 1.0f : -1.0f) * random.Range(from, to), 0, random.Range(-27.0f, -2.5f)}};
  };
  for (int i = 0; i < 16; ++i)
    b.Group(onVerge(i, 5.7f, 7.2f), [&] { Props::Boulders(b, random.Range(0.3f, 0.65f), i); });
  for (int i = 0; i < 22; ++i) b.Group(onVerge(i, 4.5f, 6.4f), [&] { Props::Shrub(b, i); });
  for (int i = 0; i < 34; ++i) {
    // Drawn before the call, not inside it: C++ leaves the order of a call's arguments open, and
    // the placement and the size come from the same generator.
    const Placement placement = onVerge(i, 0, 5.5f);
    b.Rock(random.Range(0.07f, 0.16f), i, kVergeSand, placement);
  }
}

// Every sunlit triangle, laid flat along the light. The shade is opaque, so where two overlap it is no
// darker.
void Shadows(MeshBuilder& b, const Mesh& casters) {
  constexpr Vec3 kSun = kDusk.keyDirection;
  for (std::size_t first = 0; first < casters.indices.size(); first += 3) {
    // Triangles turned from the sun would repeat the shade of the lit ones and, once flattened,
    // would face down. The first corner's normal speaks for the whole triangle.
    if (glm::dot(casters.vertices[casters.indices[first]].normal, kSun) >= 0) continue;
    std::array<Vec3, 3> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec3 point = casters.vertices[casters.indices[first + i]].position;
      // Slides the point along the light down to the ground: from a height of 2 it goes 4 times
      // the direction, which is -2.88 in x and -1.92 in z. Points below the ground count as lying
      // on it, or they would be moved towards the sun.
      corners[i] = point - kSun * (std::max(point.y, 0.0f) / kSun.y);
      corners[i].y = kShadeHeight;
    }
    b.Face(corners, kShade);
  }
}

}  // namespace

void BuildDesert(SceneObject& object) {
  const Asset<Mesh> scenery = MakeMesh([](MeshBuilder& b) {
    Cliffs(b);
    Wreckage(b);
    Scatter(b);
  });
  AddPart(object, "Scenery", scenery);
  AddPart(object, "Ground", MakeMesh([&](MeshBuilder& b) {
            Shadows(b, *scenery);
            Marks(b);
            Ground(b);
          }));
  // Set off from kTruck along the map's axes: the fire moves with the truck, but does not follow
  // its turn.
  Props::AddFire(object, kTruck + Vec3(0.3f, 0.75f, 0.95f));
}

}  // namespace Content
