/*
 * Mixes the weapons' explosions from the shared particle recipes. Most are a list of effects
 * handed to MakeBurst, with an optional cue for sound and camera shake; the mine adds an animated
 * mesh and so builds its template by hand. Two helpers reshape a recipe's motion while keeping its
 * colours, count and lifetime. The effects of a list are drawn in order, which is why the flash
 * comes last, on top of the smoke and fire.
 */
#include "content/effects/blasts.h"

#include "content/effects/particle_recipes.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"

namespace Content::Blasts {

using namespace EffectColors;
using namespace Particles;

namespace {

// Thrown straight up, in a column.
ParticleEffect Geyser(ParticleEffect effect, Spread speed) {
  // Replaces the recipe's speed, so a caller can pass 0 for it, as Ion does with its sparks.
  effect.shape = ParticleEffect::Shape::Fountain;
  effect.radius = 0.15f;
  effect.angle = 14;
  effect.speed = speed;
  return effect;
}

// Thrown outwards along the ground.
ParticleEffect Skirt(ParticleEffect effect, Spread speed) {
  effect.shape = ParticleEffect::Shape::Circle;
  effect.radius = 0.2f;
  effect.speed = speed;
  // Without this, debris and sparks would fall through the ground and smoke would rise off it.
  effect.gravity = 0;
  return effect;
}

Mesh IceSpikes() {
  constexpr int kSpikes = 13;
  constexpr float kGoldenAngle = 137.5f;
  MeshBuilder b;
  for (int i = 0; i < kSpikes; ++i) {
    // Later spikes stand further out, are shorter and lean more. The first is 0.3 out, 1.04 high
    // and tilted by 10.5 degrees; the last is about 0.76 out, 0.72 high and tilted by about 27.
    const float out = 0.3f + 0.5f * static_cast<float>(i) / kSpikes;
    const float height = 1.25f - 0.7f * out;
    // Steps of the golden angle, 0, 137.5, 275, 52.5 and so on, scatter the spikes all round
    // without lining them up in rows.
    b.Group({.turn = {0, kGoldenAngle * static_cast<float>(i), 0}}, [&] {
      b.Cone(0.13f, 0, height, {Hot(kCryo, i % 2 == 0 ? 0.1f : 0.55f), 0.65f},
             {.at = {0, height / 2 - 0.32f, out}, .turn = {35 * out, 0, 0}}, 4);
    });
  }
  return b.Build();
}

AnimatorGraph Eruption() {
  AnimatorGraph graph;
  // The spikes shoot up within 0.14 s, stand until 0.6 s, then sink by 1.2, which is more than the
  // tallest of them measures. The poses find their target by name, so "Spikes" has to match the
  // child that Mine adds.
  graph.State("Erupt", AnimationClip::Once(1)
                           .Pose("Spikes", Channel::Scale, {{0, 0.3f}, {0.14f, 1, Ease::Overshoot}})
                           .Pose("Spikes", Channel::MoveY, {{0.6f, 0}, {0.95f, -1.2f, Ease::In}}));
  return graph;
}

}  // namespace

// Has no cue, so it makes no sound and does not shake the camera.
Asset<ObjectTemplate> Pop() {
  return MakeBurst(
      "Pop", {ShockRing(kExplosive, 1, 0.22f), Fireball(kExplosive, 4, 0.85f), Flash(kExplosive, 1.6f)});
}

Asset<ObjectTemplate> Rocket() {
  return MakeBurst("RocketBlast",
                   {ShockRing(kExplosive), Smoke(kSoot, 5, 0.8f), Fireball(kExplosive, 11),
                    Sparks(kBallistic, 10, 6, 0.1f), Flash(kExplosive, 2.1f)},
                   {.sound = "ExplosionSmall"});
}

// Dust creeps outwards along the ground while soot and a second fireball are thrown up in a
// column. The speeds given to Skirt and Geyser, such as 3 to 9 for the fire, replace those of the
// recipes inside.
Asset<ObjectTemplate> Mortar() {
  return MakeBurst("MortarBlast",
                   {Skirt(Smoke(kDust, 12, 0.5f), {1.6f, 2.1f}), ShockRing(kExplosive, 1, 0.45f),
                    Geyser(Smoke(kSoot, 8, 0.6f, 1.2f), {1, 4}), Debris(kSoot, 12, 4.5f, 0.15f),
                    Fireball(kExplosive, 7, 0.8f), Geyser(Fireball(kExplosive, 7, 0.65f), {3, 9}),
                    Flash(kExplosive, 1.7f)},
                   {.sound = "ExplosionLarge", .shake = true});
}

Asset<ObjectTemplate> Shrapnel() {
  return MakeBurst("ShrapnelBlast",
                   {ShockRing(kBallistic, 1, 0.3f), Smoke(kSmoke, 4, 0.45f, 0.6f),
                    Skirt(Debris(kSteel, 14, 0, 0.14f), {1, 1.8f}),
                    Skirt(Sparks(kBallistic, 30, 0, 0.12f), {2, 4.6f}), Flash(kBallistic, 1.7f)},
                   {.sound = "ExplosionSmall", .volume = 0.8f});
}

Asset<ObjectTemplate> Gas() {
  return MakeBurst("GasBlast", {ShockRing(kToxic, 0.7f), Fireball(kToxic, 8, 0.7f),
                                Sparks(kToxic, 12, 3.5f, 0.09f), Flash(kToxic, 1.2f)});
}

Asset<ObjectTemplate> Frost() {
  return MakeBurst("FrostBlast", {ShockRing(kCryo), Smoke(Hot(kCryo), 4, 0.6f, 0.5f),
                                  Debris(kCryo, 10, 3.5f, 0.2f), Flash(kCryo, 1.5f)});
}

Asset<ObjectTemplate> Mine() {
  return MakeTemplate("MineBlast", [](SceneObject& root) {
    // The mist outlasts the spikes, since the effect ends with its last particle.
    ParticleEffect mist = Skirt(Smoke(Hot(kCryo).WithAlpha(0.6f), 9, 0.5f), {1.4f, 2});
    // Smoke would otherwise live for 0.63 to 0.9 s, and the spikes are not down until 0.95 s.
    mist.lifetime = {1, 1.2f};
    BuildBurst(root, {mist, ShockRing(kCryo, 1, 0.5f), Debris(Hot(kCryo), 10, 4, 0.16f), Flash(kCryo, 2)});
    // The mesh and the animation are cached under their own names, so the mines share one copy of
    // each.
    root.AddChild("Spikes").Add<MeshRenderer>(Resources::Cached("Blasts/IceSpikes", IceSpikes));
    root.Add<Animator>(Resources::Cached("Blasts/Eruption", Eruption));
  });
}

Asset<ObjectTemplate> Arc() {
  return MakeBurst("ArcBlast",
                   {ShockRing(kElectronic), Bolts(kElectronic, 7, 0.8f, 1.1f), Flash(kElectronic, 2.2f)});
}

Asset<ObjectTemplate> Ion() {
  // Two rings spread at once: a wide one over 0.55 s and, inside it, a paler one that is done in
  // 0.35 s.
  return MakeBurst("IonBlast",
                   {ShockRing(kEnergy, 1, 0.55f), ShockRing(Hot(kEnergy), 0.7f), Fireball(kEnergy, 10, 0.85f),
                    Geyser(Sparks(kEnergy, 16, 0, 0.12f), {3, 9}), Flash(kEnergy, 2.2f, 0.2f)},
                   {.sound = "ExplosionLarge", .shake = true});
}

}  // namespace Content::Blasts
