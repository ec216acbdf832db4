/*
 * Sculpts the two-legged enemies as EnemyModels: a body mesh, limbs that each have a motion, a
 * muzzle point and, for some, a stride. Biped makes the body and a pair of shared legs, and the
 * public functions then append the arms, guns, shield, tube or nozzle that the machine fights
 * with. Coordinates are in the model's own space, with the ground at 0 and the front along +z; the
 * size of a kind is applied later. The livery decides the colours and the extra parts of an elite.
 */
#include "content/enemies/machines.h"

namespace Content::Machines {
namespace {

using Motion = EnemyModel::Motion;

// The drop from hip to sole in Leg: the foot's centre at -0.54, less half its height of 0.12.
// Biped divides by it, so the two must change together.
constexpr float kLegLength = 0.6f;

void Leg(MeshBuilder& b) {
  b.Strut({}, {0, -0.3f, 0.1f}, 0.17f, kFrame);
  b.Strut({0, -0.25f, 0.12f}, {0, -0.52f, -0.02f}, 0.2f, kMetal);
  b.TaperedBox({0.26f, 0.12f, 0.4f}, {0.2f, 0.24f}, {0, -0.05f}, kFrame, {.at = {0, -0.54f, 0.07f}});
}

// Two legs, `stance` from the middle, below hips at `hipHeight`.
EnemyModel Biped(float stance, float hipHeight, const Sculpt& body) {
  const Asset<Mesh> leg = SharedMesh("Enemies/Leg", Leg);
  // Stretches the leg so that the soles just reach the ground. Hips at 0.75 give 1.25 in both
  // height and width. Hips at 0.45 give 0.75 in height, but the width stays at 1 so that short
  // legs don't turn thin.
  const Vec3 scale(std::max(hipHeight / kLegLength, 1.0f), hipHeight / kLegLength, 1);
  // The legs' offsets of 0 and 0.5 set them half a cycle apart, so that the feet take turns.
  return {.body = MakeMesh(body),
          .limbs = {{Motion::Stride, leg, {.at = {-stance, hipHeight, 0}, .scale = scale}, 0},
                    {Motion::Stride, leg, {.at = {stance, hipHeight, 0}, .scale = scale}, 0.5f}}};
}

// Both arms use one mesh and only the shoulder's position is mirrored, so an arm has to look right
// on either side: keep it symmetrical about x = 0.
void AddArms(EnemyModel& model, Vec3 rightShoulder, const Sculpt& arm) {
  const Asset<Mesh> mesh = MakeMesh(arm);
  model.limbs.push_back({Motion::Strike, mesh, {.at = rightShoulder}, 0});
  model.limbs.push_back({Motion::Strike, mesh, {.at = rightShoulder * Vec3(-1, 1, 1)}, 0.5f});
}

// The mark of an elite.
void Horns(MeshBuilder& b, const Livery& livery, Vec3 right) {
  if (!livery.elite) return;
  b.MirrorX([&] { b.Cone(0.09f, 0, 0.36f, livery.trim, {.at = right, .turn = {0, 0, -28}}, 4); });
}

void Cross(MeshBuilder& b, float size, Surface surface, const Placement& placement) {
  // Two bars, each three times as long as it is wide, that overlap in the middle square.
  Decal(b, {size, size / 3}, surface, placement);
  Decal(b, {size / 3, size}, surface, placement);
}

}  // namespace

EnemyModel Walker(const Livery& livery) {
  EnemyModel model = Biped(0.2f, 0.6f, [&](MeshBuilder& b) {
    b.Box({0.4f, 0.24f, 0.28f}, kFrame, {.at = {0, 0.66f, 0}});
    b.TaperedBox({0.46f, 0.4f, 0.36f}, {0.76f, 0.52f}, {0, 0.04f}, livery.armour, {.at = {0, 0.95f, 0}});
    // Continues the chest without a step: they meet at y 1.15 with the same outline of 0.76 by
    // 0.52, and the 0.04 forward matches the shift of the chest's top. Change one and the other
    // must follow.
    b.TaperedBox({0.76f, 0.1f, 0.52f}, {0.6f, 0.38f}, {}, livery.armour, {.at = {0, 1.2f, 0.04f}});
    b.Box({0.26f, 0.16f, 0.1f}, livery.trim, {.at = {0, 0.95f, 0.23f}, .turn = {16, 0, 0}});
    b.TaperedBox({0.38f, 0.28f, 0.36f}, {0.3f, 0.28f}, {}, kFrame, {.at = {0, 1.38f, 0.1f}});
    b.Box({0.3f, 0.1f, 0.08f}, kEye, {.at = {0, 1.39f, 0.25f}});
    b.Cylinder(0.08f, 0.5f, kMetal, {.at = {0.2f, 1.3f, -0.26f}}, 5);
    Horns(b, livery, {0.22f, 1.6f, 0.1f});
  });
  AddArms(model, {0.5f, 1.12f, 0.02f}, [&](MeshBuilder& b) {
    b.TaperedBox({0.28f, 0.22f, 0.34f}, {0.2f, 0.24f}, {}, livery.armour, {.at = {0, 0.04f, 0}});
    b.Strut({}, {0, -0.42f, 0.14f}, 0.13f, kFrame);
    b.Box({0.27f, 0.28f, 0.32f}, livery.elite ? livery.trim : kMetal,
          {.at = {0, -0.48f, 0.18f}, .turn = {-20, 0, 0}});
  });
  // Measured from the ground in model space; BuildEnemy scales it and puts the attack's particles
  // there.
  model.muzzle = {0, 0.7f, 0.7f};
  return model;
}

EnemyModel Gunner(const Livery& livery) {
  EnemyModel model = Biped(0.3f, 0.75f, [&](MeshBuilder& b) {
    b.Box({0.6f, 0.16f, 0.24f}, kFrame, {.at = {0, 0.76f, 0}});
    b.TaperedBox({0.5f, 0.16f, 0.6f}, {0.68f, 0.86f}, {}, kFrame, {.at = {0, 0.9f, 0.02f}});
    b.TaperedBox({0.68f, 0.34f, 0.86f}, {0.48f, 0.5f}, {0, -0.1f}, livery.armour, {.at = {0, 1.15f, 0.02f}});
    // Lies on the sloping front of the armour, which falls back by 0.28 over a height of 0.34, or
    // about 39.5 degrees. At this height the armour is at z 0.31, so the decal stands 0.015 in
    // front of it.
    Decal(b, {0.4f, 0.13f}, kEye, {.at = {0, 1.15f, 0.325f}, .turn = {-39.5f, 0, 0}});
    // Just above the armour's top at 1.32, so that the two surfaces don't flicker through each
    // other.
    b.Quad({0.14f, 0.5f}, livery.trim, {.at = {0, 1.325f, -0.08f}});
    b.Cylinder(0.2f, 0.56f, Color::Hex(0xd9a63c), {.at = {0, 1.14f, -0.5f}, .turn = kAlongX}, 6);
    b.Strut({-0.18f, 1.3f, -0.25f}, {-0.26f, 1.8f, -0.35f}, 0.04f, kFrame);
    Horns(b, livery, {0.28f, 1.44f, 0});
  });
  const Asset<Mesh> gun = MakeMesh([&](MeshBuilder& b) {
    b.TaperedBox({0.26f, 0.28f, 0.52f}, {0.2f, 0.4f}, {}, livery.armour.Shaded(0.75f));
    // Three barrels stand 0.08 off the axis, 120 degrees apart. A single one stays on the axis,
    // and its turn is 0.
    const int barrels = livery.elite ? 3 : 1;
    for (int i = 0; i < barrels; ++i) {
      b.Group({.turn = {0, 0, 120.0f * static_cast<float>(i)}}, [&] {
        b.Box({0.1f, 0.1f, 0.66f}, kDark, {.at = {0, livery.elite ? 0.08f : 0, 0.55f}});
      });
    }
    b.Cylinder(livery.elite ? 0.16f : 0.1f, 0.12f, livery.trim, {.at = {0, 0, 0.8f}, .turn = kAlongZ}, 5);
  });
  // Both guns share the mesh and have no offset between them, so they kick together.
  for (const float x : {-0.5f, 0.5f}) model.limbs.push_back({Motion::Recoil, gun, {.at = {x, 1.05f, 0.05f}}});
  // In front of the right gun only, just past the end of its barrel at 0.05 + 0.55 + 0.33 = 0.93.
  model.muzzle = {0.5f, 1.05f, 0.95f};
  model.stride = 1.4f;
  return model;
}

EnemyModel Shieldbearer(const Livery& livery) {
  EnemyModel model = Biped(0.26f, 0.55f, [&](MeshBuilder& b) {
    b.TaperedBox({0.6f, 0.66f, 0.44f}, {0.86f, 0.6f}, {}, kFrame, {.at = {0, 0.88f, -0.08f}});
    b.TaperedBox({0.4f, 0.3f, 0.4f}, {0.3f, 0.28f}, {}, kMetal, {.at = {0, 1.4f, 0}});
    b.Box({0.3f, 0.09f, 0.08f}, kEye, {.at = {0, 1.43f, 0.16f}});
    b.MirrorX([&] {
      b.TaperedBox({0.38f, 0.28f, 0.52f}, {0.24f, 0.36f}, {}, livery.armour, {.at = {0.48f, 1.2f, -0.08f}});
    });
    Horns(b, livery, {0.24f, 1.64f, 0});
  });
  const Asset<Mesh> shield = MakeMesh([&](MeshBuilder& b) {
    b.Box({0.66f, 1.14f, 0.14f}, livery.armour);
    b.Box({0.7f, 0.1f, 0.2f}, livery.trim, {.at = {0, 0.56f, 0}});
    b.MirrorX([&] {
      // The side panels fold back by 26 degrees, so the shield wraps round the body.
      b.Group({.at = {0.5f, -0.04f, -0.09f}, .turn = {0, 26, 0}}, [&] {
        b.Box({0.42f, 1.0f, 0.13f}, livery.armour.Shaded(0.85f));
        b.Box({0.08f, 1.04f, 0.17f}, livery.trim, {.at = {0.2f, 0, 0}});
      });
      for (const float y : {0.16f, -0.14f}) {
        // A bar reaches about 0.14 inward from x 0.12, just past the middle, where it meets its
        // mirror image and forms a chevron.
        Decal(b, {0.34f, 0.11f}, livery.trim, {.at = {0.12f, y, 0.08f}, .turn = {0, 0, 35}});
      }
    });
  });
  model.limbs.push_back({Motion::Thrust, shield, {.at = {0, 0.66f, 0.46f}, .turn = {-10, 0, 0}}});
  model.muzzle = {0, 0.7f, 0.75f};
  model.stride = 1;
  return model;
}

EnemyModel Grenadier(const Livery& livery) {
  EnemyModel model = Biped(0.28f, 0.45f, [&](MeshBuilder& b) {
    b.Sphere(0.52f, livery.armour, {.at = {0, 0.8f, 0}, .scale = {1.05f, 0.85f, 1}});
    b.Cylinder(0.56f, 0.12f, kFrame, {.at = {0, 0.72f, 0}});
    b.Box({0.34f, 0.2f, 0.2f}, kFrame, {.at = {0, 1.0f, 0.36f}});
    Decal(b, {0.26f, 0.1f}, kEye, {.at = {0, 1.01f, 0.47f}});
    for (const float yaw : {-62.0f, -22.0f, 22.0f, 62.0f}) {
      // The group turns about the body's axis, so the spheres land on the belt 0.58 out from it.
      // The angles leave 44 degrees free at the front.
      b.Group({.turn = {0, yaw, 0}}, [&] { b.Sphere(0.14f, livery.trim, {.at = {0, 0.7f, 0.58f}}, 4); });
    }
  });
  const Asset<Mesh> tube = MakeMesh([&](MeshBuilder& b) {
    b.Cone(0.17f, 0.21f, 0.7f, kFrame, {.at = {0, 0.25f, 0}}, 6);
    b.Cylinder(0.25f, 0.13f, kMetal, {.at = {0, 0.6f, 0}}, 6);
    // With an inner radius of 0 the ring is a full disc. It lies 0.01 above the collar, whose top
    // is at 0.665, or it would be hidden.
    b.Ring(0, 0.17f, kEye, kDark, {.at = {0, 0.675f, 0}}, 6);
  });
  model.limbs.push_back({Motion::Recoil, tube, {.at = {0, 1.1f, -0.2f}, .turn = {16, 0, 0}}});
  // The mouth of the tilted tube: 1.1 plus 0.675 times the cosine of 16 degrees is 1.75, and -0.2
  // plus 0.675 times its sine is about 0. It has to move along with the tube.
  model.muzzle = {0, 1.75f, 0};
  model.stride = 0.9f;
  return model;
}

EnemyModel Medic(const Livery& livery) {
  constexpr Surface kRemedy = Glowing(Color::Hex(0x2fd672));
  EnemyModel model = Biped(0.19f, 0.6f, [&](MeshBuilder& b) {
    b.TaperedBox({0.5f, 0.56f, 0.44f}, {0.66f, 0.44f}, {}, livery.armour, {.at = {0, 0.86f, 0}});
    Cross(b, 0.38f, kRemedy, {.at = {0, 0.88f, 0.23f}});
    b.Sphere(0.24f, livery.armour, {.at = {0, 1.3f, 0.06f}}, 6);
    b.Box({0.3f, 0.1f, 0.1f}, kEye, {.at = {0, 1.3f, 0.22f}});
    b.Box({0.7f, 0.86f, 0.3f}, kFrame, {.at = {0, 1.2f, -0.36f}});
    b.Group({.at = {0, 1.72f, -0.34f}, .turn = {38, 0, 0}}, [&] {
      b.Cylinder(0.42f, 0.1f, livery.elite ? livery.trim : livery.armour);
      // A decal faces forward, so this one is turned up to lie on the dish, 0.01 above its face.
      Cross(b, 0.6f, kRemedy, {.at = {0, 0.06f, 0}, .turn = -kAlongZ});
    });
  });
  AddArms(model, {0.42f, 1.06f, 0}, [&](MeshBuilder& b) {
    b.Box({0.2f, 0.2f, 0.26f}, livery.trim);
    b.Strut({}, {0, -0.3f, 0.22f}, 0.11f, kFrame);
    b.Cone(0.1f, 0, 0.3f, kRemedy, {.at = {0, -0.36f, 0.34f}, .turn = {120, 0, 0}}, 4);
  });
  model.muzzle = {0, 0.8f, 0.65f};
  return model;
}

EnemyModel Scorcher(const Livery& livery) {
  constexpr Surface kFlame = Glowing(Color::Hex(0xffa22e));
  EnemyModel model = Biped(0.3f, 0.45f, [&](MeshBuilder& b) {
    b.Cone(0.46f, 0.54f, 0.66f, livery.armour, {.at = {0, 0.78f, 0}}, 6);
    // Starts with the radius of 0.54 and at the height of 1.11 where the cone below ends, so the
    // shoulders close without a gap.
    b.Cone(0.54f, 0.34f, 0.2f, livery.armour.Shaded(1.3f), {.at = {0, 1.21f, 0}}, 6);
    b.Cone(0.28f, 0, 0.42f, kFlame, {.at = {0, 1.5f, 0.03f}}, 5);
    for (const float x : {-0.15f, 0.0f, 0.15f}) Decal(b, {0.1f, 0.32f}, kFlame, {.at = {x, 0.92f, 0.475f}});
    b.MirrorX([&] {
      b.Cylinder(0.19f, 0.62f, Color::Hex(0xd9412b), {.at = {0.58f, 0.9f, -0.14f}}, 6);
      b.Cone(0.08f, 0.12f, 0.6f, kDark, {.at = {0.3f, 1.42f, -0.36f}, .turn = {-10, 0, -10}}, 5);
    });
  });
  const Asset<Mesh> nozzle = MakeMesh([&](MeshBuilder& b) {
    b.Cone(0.09f, 0.17f, 0.5f, kMetal, {.at = {0, 0, 0.2f}, .turn = kAlongZ}, 6);
    b.Cone(0.11f, 0, 0.2f, kFlame, {.at = {0, 0, 0.55f}, .turn = kAlongZ}, 4);
  });
  model.limbs.push_back({Motion::Recoil, nozzle, {.at = {0, 0.58f, 0.4f}}});
  // Between the mouth of the nozzle at z 0.85 and the tip of its small flame at 1.05.
  model.muzzle = {0, 0.6f, 1};
  model.stride = 0.9f;
  return model;
}

}  // namespace Content::Machines
