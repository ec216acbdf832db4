/*
 * Sculpts the many-legged enemies as a body mesh, limbs, a muzzle and a stride. The runner strides
 * on two pairs of legs of its own, while the mite and the splitter scuttle on the six that SixLegs
 * lays out at their scale. A leg mesh here holds a left and a right leg, so one limb moves a whole
 * pair.
 */
#include "content/enemies/machines.h"

namespace Content::Machines {
namespace {

using Motion = EnemyModel::Motion;

// Fits SpiderLegs, whose feet come down about 0.39 below the hip. SixLegs scales this height and
// the mesh alike, so the feet stay near the ground at any size.
constexpr float kSpiderHipHeight = 0.4f;

void SpiderLegs(MeshBuilder& b) {
  constexpr Vec3 kKnee{0.62f, 0.16f, 0};
  b.MirrorX([&] {
    b.Strut({}, kKnee, 0.1f, kFrame);
    // The bottom radius is 0, so the shin tapers to a point at the foot. Its tilt of 22 degrees
    // brings the thick end back to the knee.
    b.Cone(0, 0.1f, 0.62f, kFrame, {.at = {0.72f, -0.1f, 0}, .turn = {0, 0, 22}}, 3);
  });
}

// Three pairs that cross below the body and step in turn.
std::vector<EnemyModel::Limb> SixLegs(float scale) {
  std::vector<EnemyModel::Limb> legs;
  for (const float yaw : {-42.0f, 0.0f, 42.0f}) {
    // The middle pair is half a cycle away from the outer two. The hip sinks with the scale, to
    // 0.24 for a mite at 0.6, and the mesh is shared under one name.
    legs.push_back({Motion::Scuttle,
                    SharedMesh("Enemies/SpiderLegs", SpiderLegs),
                    {.at = {0, kSpiderHipHeight * scale, 0}, .turn = {0, yaw, 0}, .scale = Vec3(scale)},
                    yaw == 0 ? 0.5f : 0});
  }
  return legs;
}

void Mandibles(MeshBuilder& b, Vec3 right, float length, Surface surface) {
  // The turn of 95 degrees lays the cones forward with their tips a little down. Their thickness
  // follows from the length: 0.4 gives a radius of 0.1.
  b.MirrorX([&] { b.Cone(length / 4, 0, length, surface, {.at = right, .turn = {95, -16, 0}}, 3); });
}

}  // namespace

EnemyModel Runner(const Livery& livery) {
  const Asset<Mesh> body = MakeMesh([&](MeshBuilder& b) {
    b.TaperedBox({0.5f, 0.32f, 0.56f}, {0.36f, 0.44f}, {}, livery.armour, {.at = {0, 0.74f, 0.18f}});
    b.Box({0.22f, 0.18f, 0.4f}, kFrame, {.at = {0, 0.7f, -0.2f}});
    b.TaperedBox({0.42f, 0.26f, 0.36f}, {0.3f, 0.26f}, {}, livery.armour, {.at = {0, 0.72f, -0.46f}});
    b.Quad({0.1f, 0.44f}, kDark, {.at = {0, 0.905f, 0.18f}});
    // Turned by 100 degrees, the box's height runs forward: its narrow top becomes the snout,
    // which dips by 10 degrees.
    b.Group({.at = {0, 0.86f, 0.62f}, .turn = {100, 0, 0}}, [&] {
      b.TaperedBox({0.36f, 0.5f, 0.28f}, {0.14f, 0.1f}, {}, livery.armour);
      // Wider than the head at this point, 0.33 against about 0.26, so the band shows on both
      // sides.
      b.Box({0.33f, 0.09f, 0.25f}, kEye, {.at = {0, -0.02f, -0.02f}});
    });
    b.MirrorX([&] {
      b.Cone(0.08f, 0, 0.34f, kFrame, {.at = {0.14f, 1.1f, 0.38f}, .turn = {-35, 0, -14}}, 3);
    });
    b.Cone(0.07f, 0, 0.7f, kFrame, {.at = {0, 1.02f, -0.82f}, .turn = {-48, 0, 0}}, 3);
  });
  const Asset<Mesh> legs = MakeMesh([&](MeshBuilder& b) {
    b.MirrorX([&] {
      b.Strut({0.26f, 0.04f, 0}, {0.33f, -0.3f, -0.14f}, 0.14f, kFrame);
      b.Strut({0.33f, -0.27f, -0.14f}, {0.33f, -0.64f, 0.06f}, 0.09f, kMetal);
    });
  });
  // One mesh serves as front and hind legs. Their offset of 0.4, not 0.5, keeps the pairs from
  // strictly alternating.
  return {.body = body,
          .limbs = {{Motion::Stride, legs, {.at = {0, 0.66f, 0.26f}}, 0},
                    {Motion::Stride, legs, {.at = {0, 0.66f, -0.46f}}, 0.4f}},
          .muzzle = {0, 0.75f, 0.9f},
          .stride = 1.1f};
}

EnemyModel Mite(const Livery& livery) {
  const Asset<Mesh> body = MakeMesh([&](MeshBuilder& b) {
    b.Sphere(0.3f, livery.armour, {.at = {0, 0.38f, -0.08f}, .scale = {1, 0.8f, 1.25f}}, 6);
    // Coloured from the armour, so it follows the livery. Its top at 0.68 rises through the body,
    // which ends at 0.62.
    b.Sphere(0.12f, Glowing(EffectColors::Hot(livery.armour, 0.5f)), {.at = {0, 0.56f, -0.1f}}, 4);
    b.Box({0.28f, 0.18f, 0.2f}, kFrame, {.at = {0, 0.32f, 0.28f}});
    b.Box({0.2f, 0.08f, 0.08f}, kEye, {.at = {0, 0.38f, 0.36f}});
    Mandibles(b, {0.12f, 0.26f, 0.5f}, 0.28f, kMetal);
  });
  return {.body = body, .limbs = SixLegs(0.6f), .muzzle = {0, 0.3f, 0.6f}, .stride = 0.55f};
}

EnemyModel Splitter(const Livery& livery) {
  const Surface egg = livery.elite ? livery.trim : Glowing(Color::Hex(0xf2a6ff));
  const Asset<Mesh> body = MakeMesh([&](MeshBuilder& b) {
    b.Sphere(0.62f, livery.armour, {.at = {0, 0.84f, -0.1f}, .scale = {1, 0.9f, 1.05f}});
    b.Cylinder(0.6f, 0.16f, kFrame, {.at = {0, 0.56f, -0.1f}});
    // One for each of the brood within.
    const int eggs = livery.elite ? 6 : 3;
    for (int i = 0; i < eggs; ++i) {
      // Set round the middle of the body at z -0.1: every 120 degrees for three eggs, every 60 for
      // six. The casts are needed, since braces don't let an int variable narrow to a float.
      b.Group({.at = {0, 0, -0.1f}, .turn = {0, 360 * static_cast<float>(i) / static_cast<float>(eggs), 0}},
              [&] {
                b.Sphere(0.22f, egg, {.at = {0, 1.16f, 0.4f}}, 5);
              });
    }
    if (livery.elite) b.Cone(0.16f, 0, 0.6f, kFrame, {.at = {0, 1.6f, -0.1f}}, 5);
    b.TaperedBox({0.46f, 0.26f, 0.36f}, {0.34f, 0.26f}, {}, kFrame, {.at = {0, 0.56f, 0.58f}});
    b.Box({0.3f, 0.09f, 0.08f}, kEye, {.at = {0, 0.6f, 0.72f}});
    Mandibles(b, {0.2f, 0.44f, 0.88f}, 0.4f, kMetal);
  });
  return {.body = body, .limbs = SixLegs(1.12f), .muzzle = {0, 0.5f, 1}, .stride = 0.8f};
}

}  // namespace Content::Machines
