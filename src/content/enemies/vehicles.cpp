/*
 * Builds the machines that roll or hover, each as a body mesh with limbs hung on it. The body is
 * modelled in the machine's own space, but a limb's mesh is modelled around its joint, because
 * that is the point it turns or slides about. Colours come from the livery, except on the rotor
 * and the propeller, which look the same on every machine and so can be shared under a key. The
 * muzzle is given by hand in the space of the body and has to follow when a gun is moved.
 */
#include "content/enemies/machines.h"

namespace Content::Machines {
namespace {

using Motion = EnemyModel::Motion;
using Carriage = EnemyModel::Carriage;

// Takes no livery: a mesh shared by key must not depend on who asks for it.
void Rotor(MeshBuilder& b) {
  b.Box({0.74f, 0.02f, 0.11f}, Color::Hex(0xe8ecf5));
  b.Box({0.11f, 0.02f, 0.74f}, Color::Hex(0xe8ecf5));
}

}  // namespace

EnemyModel Tank(const Livery& livery) {
  const Asset<Mesh> hull = MakeMesh([&](MeshBuilder& b) {
    b.MirrorX([&] {
      // The track is two boxes that meet at their longest, 1.9: the lower is centred at 0.12 and
      // 0.24 high, so it runs from the ground to 0.24, where the upper one begins (0.35 - 0.11).
      b.TaperedBox({0.36f, 0.24f, 1.5f}, {0.36f, 1.9f}, {}, {kMetal.Shaded(0.6f), 0, 1},
                   {.at = {0.62f, 0.12f, 0}});
      b.TaperedBox({0.36f, 0.22f, 1.9f}, {0.36f, 1.6f}, {}, {kMetal.Shaded(0.6f), 0, 1},
                   {.at = {0.62f, 0.35f, 0}});
      b.Box({0.08f, 0.34f, 1.4f}, livery.armour.Shaded(0.8f), {.at = {0.83f, 0.33f, 0}});
      b.Box({0.44f, 0.06f, 0.7f}, livery.elite ? livery.trim : livery.armour, {.at = {0.65f, 0.5f, -0.32f}});
      b.Box({0.14f, 0.09f, 0.1f}, kEye, {.at = {0.28f, 0.42f, 0.74f}});
      b.Cylinder(0.08f, 0.5f, kDark, {.at = {0.28f, 0.8f, -0.7f}}, 5);
    });
    b.TaperedBox({0.9f, 0.46f, 1.76f}, {0.86f, 1.2f}, {0, -0.16f}, livery.armour, {.at = {0, 0.41f, 0}});
  });
  const Asset<Mesh> turret = MakeMesh([&](MeshBuilder& b) {
    b.Cone(0.56f, 0.4f, 0.36f, livery.armour.Shaded(1.2f), {}, 6);
    b.Cylinder(0.17f, 0.1f, livery.trim, {.at = {0, 0.22f, -0.08f}}, 6);
    const auto cannon = [&](float x) {
      b.Cylinder(0.09f, 0.95f, kFrame, {.at = {x, 0.03f, 0.8f}, .turn = kAlongZ}, 5);
      b.Box({0.24f, 0.2f, 0.2f}, livery.trim, {.at = {x, 0.03f, 1.26f}});
    };
    // An elite has two barrels, at x = 0.17 and its mirror image. The single one stays outside
    // MirrorX, which would lay a second barrel over it.
    if (livery.elite) {
      b.MirrorX([&] { cannon(0.17f); });
    } else {
      cannon(0);
    }
  });
  // The turret recoils as a whole, barrels included. The muzzle follows from its joint: the barrel
  // lies at 0.82 + 0.03 = 0.85, and its tip ends at -0.12 + 1.26 + 0.1 = 1.24, just short of 1.3.
  // With x at 0 it serves one barrel or the middle of two.
  return {.body = hull,
          .limbs = {{Motion::Recoil, turret, {.at = {0, 0.82f, -0.12f}}}},
          .muzzle = {0, 0.85f, 1.3f},
          .carriage = Carriage::Drives,
          .stride = 0.5f};
}

EnemyModel Dynamo(const Livery& livery) {
  constexpr Surface kCharge = Glowing(Color::Hex(0x9fc4ff));
  const Asset<Mesh> coil = MakeMesh([&](MeshBuilder& b) {
    b.Cylinder(0.3f, 0.8f, kFrame, {.at = {0, 0.52f, 0}, .turn = kAlongX}, 6);
    b.Box({0.26f, 0.12f, 0.12f}, kEye, {.at = {0, 0.6f, 0.27f}});
    b.Cylinder(0.09f, 0.7f, kDark, {.at = {0, 1.05f, 0}}, 5);
    b.Cone(0.34f, 0.26f, 0.1f, livery.armour, {.at = {0, 0.92f, 0}}, 6);
    b.Cone(0.27f, 0.2f, 0.1f, livery.armour, {.at = {0, 1.14f, 0}}, 6);
    b.Sphere(0.24f, kCharge, {.at = {0, 1.48f, 0}}, 6);
  });
  // Both wheels are one mesh around the axle, so a single Roll track turns the pair. The joint is
  // as high as the radius, 0.52, which sets the rims on the ground.
  const Asset<Mesh> wheels = MakeMesh([&](MeshBuilder& b) {
    b.MirrorX([&] {
      b.Cylinder(0.52f, 0.22f, livery.armour, {.at = {0.47f, 0, 0}, .turn = kAlongX});
      // Two bars at right angles make the spokes. They are as long as the wheel is wide across, 2
      // * 0.52 = 1.04, and slightly thicker than it, 0.26 against 0.22, so they show on both
      // faces.
      for (const float angle : {0.0f, 90.0f})
        b.Box({0.26f, 1.04f, 0.14f}, kCharge, {.at = {0.47f, 0, 0}, .turn = {angle, 0, 0}});
    });
  });
  // Roll makes one turn in a stride, so the stride is kept near the circumference, 2 * pi * 0.52 =
  // 3.27; far from it the wheels would seem to slide.
  return {.body = coil,
          .limbs = {{Motion::Roll, wheels, {.at = {0, 0.52f, 0}}}},
          .muzzle = {0, 0.8f, 0.6f},
          .carriage = Carriage::Drives,
          .stride = 3};
}

EnemyModel Phantom(const Livery& livery) {
  const Surface mirror{livery.armour, 0.3f};
  const Asset<Mesh> body = MakeMesh([&](MeshBuilder& b) {
    // The four-sided cones are turned by 45 degrees together. The eye and the horns stay outside
    // the group, or they would be turned away from the front as well.
    b.Group({.turn = {0, 45, 0}}, [&] {
      b.Cone(0, 0.4f, 0.9f, mirror, {.at = {0, 0.6f, 0}}, 4);
      b.Cone(0.4f, 0, 0.24f, mirror, {.at = {0, 1.17f, 0}}, 4);
      b.Cone(0, 0.2f, 0.2f, kDark, {.at = {0, 1.32f, 0}}, 4);
      b.Cone(0.2f, 0, 0.44f, mirror, {.at = {0, 1.64f, 0}}, 4);
    });
    b.Box({0.24f, 0.08f, 0.12f}, kEye, {.at = {0, 1.41f, 0.12f}});
    b.MirrorX([&] {
      b.Cone(0.13f, 0, 0.6f, kFrame, {.at = {0.42f, 1.32f, -0.1f}, .turn = {-20, 0, -40}}, 3);
    });
  });
  const Asset<Mesh> blade = MakeMesh([&](MeshBuilder& b) {
    b.Sphere(0.12f, kFrame, {}, 4);
    b.Cone(0, 0.16f, 0.85f, {Color::White(), 0.5f},
           {.at = {0, -0.42f, 0.26f}, .turn = {-30, 0, 0}, .scale = {0.6f, 1, 1}}, 4);
  });
  // One blade mesh serves both arms, tilted opposite ways, and the phase of 0.5 makes one swing
  // forward as the other goes back.
  return {.body = body,
          .limbs = {{Motion::Strike, blade, {.at = {0.46f, 1.05f, 0}, .turn = {0, 0, 16}}, 0},
                    {Motion::Strike, blade, {.at = {-0.46f, 1.05f, 0}, .turn = {0, 0, -16}}, 0.5f}},
          .muzzle = {0, 0.8f, 0.7f},
          .carriage = Carriage::Hovers,
          .stride = 2};
}

EnemyModel Drone(const Livery& livery) {
  const Asset<Mesh> body = MakeMesh([&](MeshBuilder& b) {
    b.Sphere(0.3f, livery.armour, {.at = {0, 0.5f, 0}, .scale = {1, 0.8f, 1.25f}}, 6);
    b.Sphere(0.14f, kEye, {.at = {0, 0.52f, 0.3f}}, 5);
    b.Box({0.08f, 0.08f, 0.44f}, kDark, {.at = {0, 0.28f, 0.26f}});
    b.TaperedBox({0.06f, 0.3f, 0.34f}, {0.04f, 0.14f}, {0, -0.18f}, livery.armour, {.at = {0, 0.7f, -0.36f}});
    b.Box({1.1f, 0.07f, 0.12f}, kFrame, {.at = {0, 0.52f, 0}});
    b.MirrorX([&] { b.Torus(0.36f, 0.14f, livery.armour, {.at = {0.58f, 0.58f, 0}}, 7); });
  });
  EnemyModel model{.body = body, .muzzle = {0, 0.28f, 0.55f}, .carriage = Carriage::Hovers, .stride = 2.2f};
  // Each rotor is a limb of its own, because it has to spin about its own centre; mirrored in one
  // mesh, the pair would circle the body.
  for (const float x : {-0.58f, 0.58f}) {
    model.limbs.push_back(
        {Motion::Spin, SharedMesh("Enemies/Rotor", Rotor), {.at = {x, 0.6f, 0}, .scale = Vec3(0.8f)}});
  }
  return model;
}

EnemyModel Carrier(const Livery& livery) {
  const Asset<Mesh> body = MakeMesh([&](MeshBuilder& b) {
    // Inside the group y runs along the hull, so the stretch of 2.1 gives its length and `along`
    // places the bands from end to end.
    b.Group({.at = {0, 0.85f, 0}, .turn = kAlongZ}, [&] {
      b.Sphere(0.54f, livery.armour, {.scale = {1.08f, 2.1f, 0.92f}}, 7);
      for (const float along : {-0.4f, 0.4f}) {
        b.Cylinder(0.56f, 0.1f, livery.trim, {.at = {0, along, 0}, .scale = {1.08f, 1, 0.92f}}, 7);
      }
    });
    b.TaperedBox({0.06f, 0.5f, 0.5f}, {0.04f, 0.24f}, {0, -0.22f}, kFrame, {.at = {0, 1.25f, -0.85f}});
    b.Box({1.2f, 0.05f, 0.3f}, kFrame, {.at = {0, 0.85f, -0.92f}});
    b.Box({1.7f, 0.08f, 0.24f}, kFrame, {.at = {0, 0.72f, 0}});
    b.TaperedBox({0.34f, 0.3f, 0.8f}, {0.5f, 1.1f}, {}, kFrame, {.at = {0, 0.3f, 0.3f}});
    b.Box({0.12f, 0.12f, 0.5f}, kDark, {.at = {0, 0.24f, 0.9f}});
    b.Sphere(0.16f, kEye, {.at = {0, 0.85f, 1.08f}}, 5);
    b.MirrorX([&] {
      b.Cone(0.1f, 0.18f, 0.55f, livery.trim, {.at = {0.86f, 0.72f, 0}, .turn = kAlongZ}, 5);
    });
    if (livery.elite) b.TaperedBox({0.34f, 0.24f, 0.6f}, {0.2f, 0.3f}, {}, kFrame, {.at = {0, 1.4f, 0}});
  });
  const Asset<Mesh> propeller = SharedMesh("Enemies/Propeller", [](MeshBuilder& b) {
    b.Box({0.66f, 0.1f, 0.03f}, Color::Hex(0xe8ecf5));
  });
  EnemyModel model{.body = body, .muzzle = {0, 0.24f, 1.2f}, .carriage = Carriage::Hovers, .stride = 2.2f};
  // The propellers stand on the axis of the engine pods, at 0.86 and 0.72, and just ahead of them:
  // a pod reaches to z = 0.275, half its length.
  for (const float x : {-0.86f, 0.86f})
    model.limbs.push_back({Motion::Whirl, propeller, {.at = {x, 0.72f, 0.32f}}});
  return model;
}

}  // namespace Content::Machines
