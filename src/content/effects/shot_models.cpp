/*
 * Builds the meshes of the shots from a few cones, cylinders, boxes and spheres. Four of them are
 * a Dart and three are a Finned, so their proportions follow from two or three numbers, while the
 * rest are put together by hand. The origin lies inside the model, and that is the point it turns
 * about.
 */
#include "content/effects/shot_models.h"

#include "content/effects/effect_colors.h"
#include "engine/render/mesh_builder.h"

namespace Content::ShotModels {

using namespace EffectColors;

namespace {

constexpr Surface Lamp(Color color) { return {color, 1}; }

// Lays a round primitive along z, with its top to the front.
constexpr Placement Lengthwise(float z) { return {.at = {0, 0, z}, .turn = {90, 0, 0}}; }

// Two cones base to base.
Mesh Dart(float radius, float front, float back, Surface nose, Surface tail) {
  // The wide ends meet at the origin, so the model reaches from -back to front: a slug goes from
  // -1 to 0.35.
  return MeshBuilder()
      .Cone(radius, 0, front, nose, Lengthwise(front / 2), 5)
      .Cone(0, radius, back, tail, Lengthwise(-back / 2), 5)
      .Build();
}

Mesh Finned(float radius, float length, Color body, Color trim) {
  const float tail = -length / 2;
  // The parts are placed end to end from the body's length. A rocket of 0.8 has its body from -0.4
  // to 0.4, its nose on to 0.808 and its flame, widest at the tail, back to -0.96.
  return MeshBuilder()
      .Cylinder(radius, length, {body, 0.45f}, Lengthwise(0), 6)
      .Cone(radius, 0, radius * 2.4f, {trim, 0.8f}, Lengthwise(length / 2 + radius * 1.2f), 6)
      .Box({radius * 4.4f, 0.04f, length * 0.3f}, {trim, 0.8f}, {.at = {0, 0, tail * 0.75f}})
      .Box({0.04f, radius * 4.4f, length * 0.3f}, {trim, 0.8f}, {.at = {0, 0, tail * 0.75f}})
      .Cone(0, radius * 0.9f, length * 0.7f, Lamp(Hot(kBallistic, 0.5f)), Lengthwise(tail - length * 0.35f),
            5)
      .Build();
}

}  // namespace

Mesh Slug() { return Dart(0.18f, 0.35f, 1, Lamp(Hot(kBallistic, 0.9f)), Lamp(Hot(kBallistic, 0.45f))); }
Mesh IceSpike() { return Dart(0.22f, 1.1f, 0.35f, {Hot(kCryo), 0.8f}, {kCryo, 0.8f}); }
Mesh IceShard() { return Dart(0.17f, 0.4f, 0.25f, {Hot(kCryo), 0.8f}, {kCryo, 0.8f}); }
Mesh Rocket() { return Finned(0.17f, 0.8f, Color::White(), kExplosive); }
Mesh MiniRocket() { return Finned(0.1f, 0.36f, Color::White(), kExplosive); }
Mesh ClusterMissile() { return Finned(0.2f, 1.2f, kSteel, kBallistic); }
Mesh HostileBolt() { return Dart(0.15f, 0.25f, 0.55f, Lamp(Hot(kHostile, 0.6f)), Lamp(kHostile)); }
Mesh BallLightning() { return MeshBuilder().Sphere(0.2f, Lamp(Hot(kElectronic)), {}, 6).Build(); }

Mesh MortarShell() {
  // The band must be a little wider than the shell, 0.345 against 0.33, or it would vanish inside.
  return MeshBuilder()
      .Sphere(0.33f, kSoot, {.scale = {1, 1, 1.35f}})
      .Cylinder(0.345f, 0.16f, Lamp(kExplosive), Lengthwise(0))
      .Cone(0.2f, 0.08f, 0.35f, Lamp(kExplosive), Lengthwise(-0.55f), 4)
      .Build();
}

Mesh GasCanister() {
  // The caps overlap the ends of the body by 0.04, so no gap shows while it tumbles.
  return MeshBuilder()
      .Cylinder(0.25f, 0.6f, Lamp(kToxic), Lengthwise(0))
      .Cylinder(0.29f, 0.12f, kSteel, Lengthwise(0.32f))
      .Cylinder(0.29f, 0.12f, kSteel, Lengthwise(-0.32f))
      .Build();
}

Mesh Grenade() {
  return MeshBuilder().Sphere(0.22f, kSoot, {}, 6).Cylinder(0.24f, 0.12f, Lamp(kHostile), {}, 6).Build();
}

}  // namespace Content::ShotModels
