/*
 * Models the desert's props out of simple solids, nearly all as geometry written into the caller's
 * MeshBuilder. Mesa, Boulders and Shrub draw their variation from a generator seeded by the
 * caller, so a seed stands for one shape, and adding or reordering draws changes the shapes that
 * existing seeds give. Many parts reach a little below y = 0, which hides their undersides in the
 * ground. AddFire is the exception: it adds a scene object with particles instead of geometry.
 */
#include "content/map/props.h"

#include <array>

#include "content/effects/particle_recipes.h"

namespace Content::Props {
namespace {

constexpr Color kStone = Color::Hex(0xa86a52);
constexpr Color kRust = Color::Hex(0x8a4a35);
constexpr Color kIron = Color::Hex(0x4d4858);
constexpr Color kCharred = Color::Hex(0x2b2630);
constexpr Color kFadedPaint = Color::Hex(0x6f9490);

}  // namespace

void Mesa(MeshBuilder& b, float radius, float height, int seed) {
  constexpr int kCorners = 8;
  struct Stratum {
    float top;
    float width;
    Color color;
  };
  // Tops are shares of the height and widths are shares of the outline. Where the top hardly rises
  // but the width drops, as from 0.5 to 0.54, the result is a ledge; the other steps make the
  // steep bands.
  constexpr Stratum kStrata[] = {{0.22f, 0.8f, Color::Hex(0xb4714e)},  {0.5f, 0.75f, Color::Hex(0xa5533f)},
                                 {0.54f, 0.66f, Color::Hex(0xd3966a)}, {0.7f, 0.65f, Color::Hex(0xc47650)},
                                 {0.94f, 0.62f, Color::Hex(0xa5533f)}, {1, 0.54f, Color::Hex(0xd08d60)}};

  RandomGenerator random(seed);
  std::array<Vec3, kCorners> outline;
  for (int i = 0; i < kCorners; ++i) {
    // Corners are 45 degrees apart and each strays by at most 0.3 of that, so neighbours keep at
    // least 18 degrees between them and the outline cannot fold over itself.
    const float yaw = (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) * 360 / kCorners;
    outline[i] = AngleAxis(yaw, kUp) * kForward * (radius * random.Range(0.85f, 1.12f));
  }

  std::array<Vec3, kCorners> below = outline;
  for (Vec3& corner : below) corner.y = -0.15f;
  for (const Stratum& stratum : kStrata) {
    std::array<Vec3, kCorners> above;
    for (int i = 0; i < kCorners; ++i) {
      // Each ring is scaled from the first outline and not from the ring below, so the layers keep
      // one ground plan and the small jitter does not add up.
      above[i] = outline[i] * (stratum.width + random.Range(-0.025f, 0.025f)) + kUp * (stratum.top * height);
    }
    for (int i = 0; i < kCorners; ++i) {
      const int next = (i + 1) % kCorners;
      b.Face(std::array{below[i], below[next], above[next], above[i]}, stratum.color);
    }
    // The ring just made is the foot of the next layer, which leaves no gap between them. After
    // the last layer it is the rim that the cap closes.
    below = above;
  }
  for (int i = 0; i < kCorners; ++i) {
    b.Face(std::array{kUp * (height * 1.02f), below[i], below[(i + 1) % kCorners]}, Color::Hex(0xcb8c5e));
  }
}

void Boulders(MeshBuilder& b, float radius, int seed) {
  RandomGenerator random(seed);
  b.Rock(radius, seed, kStone, {.at = {0, radius * 0.35f, 0}, .scale = {1, 0.85f, 1}});
  for (int i = 1; i <= 2; ++i) {
    // The small rocks lie 1.15 radii out, close enough to touch the large one. Their directions
    // are drawn independently, so they may also overlap each other.
    const Vec3 aside = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward * (1.15f * radius);
    b.Rock(radius * random.Range(0.3f, 0.55f), seed + i, kStone.Shaded(1.12f),
           {.at = aside + kUp * (0.1f * radius)});
  }
}

void Shrub(MeshBuilder& b, int seed) {
  RandomGenerator random(seed);
  for (int i = 0; i < 5; ++i) {
    const float length = random.Range(0.35f, 0.6f);
    const Color color = Color::Hex(0x8c8a4a).Shaded(random.Range(0.8f, 1.15f));
    b.Group({.turn = {random.Range(12.0f, 48.0f), 72 * static_cast<float>(i), 0}}, [&] {
      // The cone is placed by its middle, so this offset puts every foot at -0.05 along its own
      // axis, whatever its length.
      b.Cone(0.07f, 0, length, color, {.at = {0, length / 2 - 0.05f, 0}}, 3);
    });
  }
}

void Cactus(MeshBuilder& b) {
  constexpr Color kGreen = Color::Hex(0x4f8a5a);
  // A stem is given by its foot, while the solids are placed by their middles. The trunk, for
  // example, runs from -0.1 to 1.5, and its tip adds 0.17 on top.
  const auto stem = [&](float radius, Vec3 foot, float height) {
    b.Cylinder(radius, height, kGreen, {.at = foot + kUp * (height / 2)}, 5);
    b.Cone(radius, radius / 3, radius, kGreen, {.at = foot + kUp * (height + radius / 2)}, 5);
  };
  stem(0.17f, {0, -0.1f, 0}, 1.6f);
  for (const Vec3& elbow : {Vec3(0.42f, 0.55f, 0), Vec3(-0.4f, 0.8f, 0)}) {
    // The strut ends 0.08 above the arm's foot, inside the arm, so that the elbow shows no gap.
    b.Strut({0, elbow.y, 0}, elbow + kUp * 0.08f, 0.16f, kGreen);
    stem(0.115f, elbow, 0.5f);
  }
}

void TankTrap(MeshBuilder& b) {
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    b.Group({.turn = {0, yaw, 0}}, [&] {
      // The shift of 0.05 in x lets the three beams pass beside one another where they cross,
      // instead of all running through the axis.
      b.Strut({0.05f, -0.05f, 0.42f}, {0.05f, 0.7f, -0.36f}, 0.11f, kIron);
    });
  }
}

void Barrels(MeshBuilder& b) {
  const auto barrel = [&](Color color, const Placement& placement) {
    b.Group(placement, [&] { b.Cylinder(0.23f, 0.58f, color).Cylinder(0.245f, 0.08f, kIron); });
  };
  barrel(kRust, {.at = {0, 0.27f, 0}});
  barrel(kFadedPaint, {.at = {0.42f, 0.25f, -0.3f}, .turn = {8, 0, 6}});
  // This one lies on its side. Its middle is at 0.18 with a radius of 0.23, so it is sunk 0.05
  // into the ground.
  barrel(Color::Hex(0xb5893a), {.at = {0.15f, 0.18f, 0.62f}, .turn = {90, 65, 0}});
}

void WreckedTruck(MeshBuilder& b) {
  b.Group({.at = {0, -0.05f, 0}, .turn = {5, 0, -9}}, [&] {
    b.Box({0.9f, 0.14f, 2.4f}, kCharred, {.at = {0, 0.35f, 0}});
    b.TaperedBox({1, 0.36f, 0.6f}, {0.86f, 0.5f}, {}, kRust, {.at = {0, 0.58f, 0.98f}});
    b.Box({1.06f, 0.4f, 0.7f}, kFadedPaint, {.at = {0, 0.6f, 0.36f}});
    b.TaperedBox({1, 0.3f, 0.66f}, {0.88f, 0.5f}, {0, -0.05f}, kCharred, {.at = {0, 0.95f, 0.36f}});
    b.Box({0.94f, 0.06f, 0.58f}, kFadedPaint, {.at = {0, 1.12f, 0.31f}});
    b.MirrorX([&] {
      b.Box({0.07f, 0.36f, 1.15f}, kFadedPaint.Shaded(0.85f), {.at = {0.52f, 0.6f, -0.6f}});
      b.Cylinder(0.29f, 0.2f, kCharred, {.at = {0.56f, 0.26f, -0.7f}, .turn = kAlongX});
    });
    // Only the rear wheels are mirrored. The front has this single wheel, and the ring added after
    // the group lies flat on the ground because it does not share the truck's tilt.
    b.Cylinder(0.29f, 0.2f, kCharred, {.at = {-0.56f, 0.26f, 0.9f}, .turn = kAlongX});
  });
  b.Torus(0.22f, 0.2f, kCharred, {.at = {0.9f, 0.06f, 1.5f}}, 7);
}

void FallenGiant(MeshBuilder& b) {
  b.Group({.at = {0, 0.45f, 0}, .turn = {-22, 0, 16}}, [&] {
    b.TaperedBox({1.5f, 1.2f, 1.3f}, {1.2f, 1.1f}, {}, kIron.Shaded(1.3f));
    b.Box({1.36f, 0.18f, 0.5f}, kRust, {.at = {0, 0.42f, 0.48f}});
    b.Box({1.1f, 0.26f, 0.2f}, kCharred, {.at = {0, 0.16f, 0.55f}});
    // The box behind it has its front at 0.55 + 0.1 = 0.65, so the decal floats 0.01 before it and
    // the two do not flicker.
    Decal(b, {0.3f, 0.16f}, Glowing(Color::Hex(0xc2402e)), {.at = {0.26f, 0.16f, 0.66f}});
    b.MirrorX([&] { b.Cylinder(0.3f, 0.2f, kRust, {.at = {0.72f, 0.05f, 0}, .turn = kAlongX}, 6); });
    b.Strut({-0.7f, 0.1f, 0}, {-0.95f, 1.3f, -0.2f}, 0.08f, kIron);
  });
  for (const float x : {-0.3f, 0.0f, 0.3f}) {
    // The middle finger arches highest: its knuckle is at 0.6, those of the outer two at 0.6 -
    // 0.15 = 0.45. The factor 1.3 spreads the fingers.
    const Vec3 knuckle{x * 1.3f, 0.6f - std::abs(x) / 2, 1.9f};
    b.Strut({x, -0.1f, 1.7f}, knuckle, 0.2f, kIron)
        .Strut(knuckle, knuckle + Vec3(0, 0.05f, 0.42f), 0.17f, kRust);
  }
}

void Pylon(MeshBuilder& b) {
  b.Group({.turn = {4, 0, 9}}, [&] {
    b.Cylinder(0.08f, 3, kCharred.Shaded(1.6f), {.at = {0, 1.4f, 0}}, 5);
    b.Box({1.2f, 0.09f, 0.09f}, kCharred.Shaded(1.6f), {.at = {0, 2.6f, 0}});
    b.Box({0.8f, 0.09f, 0.09f}, kCharred.Shaded(1.6f), {.at = {0, 2.2f, 0}, .turn = {0, 0, -18}});
    b.MirrorX([&] { b.Box({0.08f, 0.14f, 0.08f}, kFadedPaint, {.at = {0.5f, 2.7f, 0}}); });
  });
}

void Beacon(MeshBuilder& b) {
  constexpr Surface kLight = Glowing(Color::Hex(0xff3a3a));
  b.TaperedBox({1.2f, 0.5f, 1.2f}, {0.9f, 0.9f}, {}, kCharred, {.at = {0, 0.15f, 0}});
  b.TaperedBox({0.7f, 2.4f, 0.7f}, {0.4f, 0.4f}, {}, kIron, {.at = {0, 1.5f, 0}});
  // Its taper follows that of the tower, so it stands about 0.02 proud of the front and back all
  // the way up. Change the two boxes together.
  b.TaperedBox({0.14f, 1.7f, 0.68f}, {0.1f, 0.47f}, {}, kLight, {.at = {0, 1.6f, 0}});
  b.Sphere(0.26f, kLight, {.at = {0, 3, 0}}, 4);
}

void AddFire(SceneObject& object, Vec3 at) {
  using namespace Particles;
  SceneObject& fire = object.AddChild("Fire");
  fire.SetLocalPosition(at);
  AddParticles(fire, {Continuous(Smoke(EffectColors::kSoot.WithAlpha(0.6f), 0, 0.8f, 1.8f), 3),
                      Continuous(Flames(0.7f), 18)});
}

}  // namespace Content::Props
