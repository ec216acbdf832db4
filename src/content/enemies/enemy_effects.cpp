/*
 * Makes the particles and small animated models for attacks, deaths and status effects.
 * AttackEffect picks one effect for a kind's muzzle, DeathEffect bundles several into a template,
 * and StatusEffects fills a bucket with a template for each status, built by a function of its
 * own. Most of these functions pass ready-made recipes through Continuous with a rate; the frozen
 * and stunned ones add a mesh and a clip instead.
 */
#include "content/enemies/enemy_effects.h"

#include "content/effects/particle_recipes.h"
#include "engine/animation/animator.h"

namespace Content {
namespace {

using namespace EffectColors;
using namespace Particles;
using Look = ParticleEffect::Look;
using Shape = ParticleEffect::Shape;

constexpr Color kHealing = Color::Hex(0x4dff9a);
constexpr Color kDazed = Color::Hex(0xffe95c);

// A short spray: 40 particles a second over 0.3 s make 12 for each run of its duration.
ParticleEffect FlameJet() {
  ParticleEffect jet = Flames(0.75f);
  jet.duration = 0.3f;
  jet.rate = 40;
  jet.shape = Shape::Cone;
  jet.radius = 0.05f;
  jet.angle = 9;
  jet.speed = {7, 9};
  // Drag eats up the high starting speed, so the flames slow down and swell towards the end of the
  // jet.
  jet.drag = 3;
  jet.sizeOverLife = {{0, 0.4f}, {1, 1.3f, Ease::Out}};
  return jet;
}

// Upright signs that drift up from the body.
ParticleEffect Rising(Look look, Color color, float rate, Spread size) {
  // The signs reach full size after 0.3 of their life and hold their colour until 0.7 of it, about
  // half a second, before they fade. The rotation of 0 keeps them upright.
  return {.look = look,
          .blend = Blend::Alpha,
          .loop = true,
          .rate = rate,
          .shape = Shape::Fountain,
          .radius = 0.5f,
          .angle = 10,
          .lifetime = 0.7f,
          .speed = {1, 1.6f},
          .size = size,
          .rotation = 0,
          .color = {{0, color}, {0.7f, color}, {1, color.WithAlpha(0)}},
          .sizeOverLife = {{0, 0.3f}, {0.3f, 1, Ease::Out}}};
}

// Towards the camera, or the body would hide most of the particles.
SceneObject& InFront(SceneObject& root) {
  SceneObject& front = root.AddChild("Front");
  front.SetLocalPosition({0, 0.4f, 0.4f});
  return front;
}

// The key stands for the clip: under a key already in use, the cached graph is returned and a new
// clip is ignored. A clip finds its part by name, so the caller has to add a part of that name to
// the same root.
void Animate(SceneObject& root, const char* key, AnimationClip (*clip)()) {
  root.Add<Animator>(
      Resources::Cached(key, [&] { return std::move(AnimatorGraph().State("Play", clip())); }));
}

void Healing(SceneObject& root) {
  AddParticles(root, {Continuous(ShockRing(kHealing, 0.8f, 0.6f), 2.5f),
                      Rising(Look::Plus, kHealing, 9, {0.3f, 0.45f})});
}

void Disrupted(SceneObject& root) {
  ParticleEffect noise = Continuous(ShockRing(kEnergy, 0.75f, 0.45f), 4);
  // Turned to the camera, so that the ring shows as a full circle, and tied to the object, so that
  // a moving enemy doesn't leave it behind.
  noise.facing = ParticleEffect::Facing::Camera;
  noise.followObject = true;
  AddParticles(root, {noise});
}

void Electrified(SceneObject& root) {
  // The count of 0 leaves it to the rate of 15 to bring out the bolts.
  AddParticles(InFront(root), {Continuous(Bolts(Hot(kElectronic, 0.3f), 0, 0.55f, 0.95f), 15)});
}

void Frozen(SceneObject& root) {
  const Asset<Mesh> ice = SharedMesh("Status/Ice", [](MeshBuilder& b) {
    // The alpha of 0.42 lets the machine show through the ice, which is why the part gets a
    // blended material below.
    const Surface clear{Hot(kCryo, 0.15f).WithAlpha(0.42f), 0.55f};
    b.Rock(0.8f, 3, clear, {.scale = {0.95f, 1.15f, 0.9f}});
    // Five spikes, 72 degrees apart; the extra 20 degrees only turn the whole ring.
    for (int i = 0; i < 5; ++i) {
      b.Group({.turn = {0, 72.0f * static_cast<float>(i) + 20, 0}}, [&] {
        b.Cone(0.2f, 0, 0.8f, {Hot(kCryo, 0.5f).WithAlpha(0.8f), 0.6f},
               {.at = {0, -0.3f, 0.6f}, .turn = {24, 0, 0}}, 3);
      });
    }
  });
  AddPart(root, "Ice", ice).material =
      Resources::Cached("Status/Ice", [] { return Material{.blend = Blend::Alpha}; });
  // Played once, the ice snaps from half to full size in 0.15 s with a slight overshoot. The clip
  // refers to the part added above by its name, Ice.
  Animate(root, "Status/Freeze", [] {
    return AnimationClip::Once(0.15f).Pose("Ice", Channel::Scale, {{0, 0.5f}, {0.15f, 1, Ease::Overshoot}});
  });
}

void Poisoned(SceneObject& root) {
  AddParticles(InFront(root), {Continuous(Smoke(kToxic, 0, 0.8f, 0.7f), 5),
                               Rising(Look::Ring, Hot(kToxic, 0.3f), 6, {0.28f, 0.44f})});
}

void Shredded(SceneObject& root) {
  AddParticles(InFront(root),
               {Continuous(Debris(kSmoke, 0, 5, 0.36f), 6), Continuous(Sparks(kBallistic, 0, 5, 0.24f), 14)});
}

void Stunned(SceneObject& root) {
  const Asset<Mesh> stars = SharedMesh("Status/Stars", [](MeshBuilder& b) {
    // The stars sit 0.46 out, in the middle of the ring's band from 0.43 to 0.49, and 120 degrees
    // apart.
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
      b.Group({.turn = {0, yaw, 0}}, [&] { b.Sphere(0.16f, Glowing(kDazed), {.at = {0, 0, 0.46f}}, 4); });
    }
    b.Ring(0.43f, 0.49f, Glowing(kDazed), Glowing(kDazed), {}, 12);
  });
  AddPart(root, "Stars", stars, {.at = {0, 0.9f, 0}});
  Animate(root, "Status/Circle", [] {
    // A full turn ends in the pose it began with, so the loop repeats without a jump.
    return AnimationClip::Loop(0.9f).Pose("Stars", Channel::TurnY, {{0, 0}, {0.9f, 360}});
  });
}

}  // namespace

Asset<ParticleEffect> AttackEffect(const EnemyKind& kind) {
  // The order matters: a kind with continuous fire gets the jet even if it also has a shot. One
  // with neither strikes at close range and gets sparks.
  ParticleEffect effect = kind.continuousFire ? FlameJet()
                          : kind.shot         ? Flash(kHostile, 1.3f)
                                              : Sparks(kBallistic, 6, 6);
  // The system is on the muzzle as soon as the enemy is built, so it must not go off when the
  // enemy appears.
  effect.playOnEnable = false;
  return MakeAsset(std::move(effect));
}

Asset<ObjectTemplate> DeathEffect(const EnemyKind& kind) {
  // Doubles the number of particles for an elite but not their size: 5 pieces of armour become 10.
  // The flash stays the same.
  const int amount = kind.elite() ? 2 : 1;
  // In the colours of a flame, since a blast's own would be lost against the sand.
  ParticleEffect fire = Fireball(kExplosive, 5 * amount, 0.95f);
  fire.color = Flames(1).color;
  std::vector<ParticleEffect> effects{
      Smoke(kSoot, 3 * amount, 0.9f, 0.8f), fire, Debris(Machines::kFrame, 3 * amount, 6, 0.3f),
      Debris(Color::Hex(kind.armour), 5 * amount, 7, 0.38f), Flash(kBallistic, 1.8f)};
  if (kind.elite()) effects.push_back(ShockRing(kBallistic, 1.6f, 0.5f));

  // It is shown where the collider is, which for a flyer lies below the model.
  return MakeTemplate(fmt::format("{}Death", kind.name),
                      [&kind, effects = std::move(effects)](SceneObject& root) {
                        SceneObject& blast = root.AddChild("Blast");
                        // BuildEnemy has the controller size the effect by the kind's bulk, which
                        // stretches this offset too, so the bulk is divided out first. An altitude
                        // of 2 with a bulk of 1.6 gives 1.25, and 1.25 times 1.6 is 2 again. The
                        // bulk must not be zero. The builder keeps a reference to the kind, so the
                        // kind has to outlive the template.
                        blast.SetLocalPosition({0, kind.altitude / kind.bulk(), 0});
                        BuildBurst(blast, effects, {.shake = kind.elite()});
                      });
}

Ostrel::Utils::PrefabBucket StatusEffects() {
  constexpr std::pair<const char*, void (*)(SceneObject&)> kVisuals[] = {
      {"Buff.Heal", Healing},     {"Debuff.Distrupted", Disrupted}, {"Debuff.Electrified", Electrified},
      {"Debuff.Frozen", Frozen},  {"Debuff.Poisoned", Poisoned},    {"Debuff.Shredded", Shredded},
      {"Debuff.Stunned", Stunned}};
  Ostrel::Utils::PrefabBucket bucket;
  // The name serves as the entry's key and as the template's name, so a new status needs only its
  // function and a line in the table.
  for (const auto& [name, build] : kVisuals) bucket.entries.push_back({name, MakeTemplate(name, build)});
  return bucket;
}

}  // namespace Content
