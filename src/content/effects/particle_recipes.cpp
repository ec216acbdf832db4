/*
 * Supplies the basic particle effects as plain values and turns lists of them into objects and
 * templates. A recipe scales its speeds and sizes by its arguments, and a caller may overwrite
 * fields before passing it on. AddParticles gives an object one system for each effect, BuildBurst
 * adds a sound and a shake if the cue asks for them, and MakeBurst wraps this in a template.
 */
#include "content/effects/particle_recipes.h"

#include "battle/visuals/game_camera.h"
#include "foundation/sound/sound_manager.h"

namespace Content {

using namespace EffectColors;
using Look = ParticleEffect::Look;
using Shape = ParticleEffect::Shape;
using Facing = ParticleEffect::Facing;

namespace {

// Plays as the object starts its first frame, by which time a pooled effect has been put in its place.
class CuePlayer final : public Component {
 public:
  explicit CuePlayer(Cue cue) : cue_(std::move(cue)) {}

 protected:
  // Only marks the cue as due. A pooled object is enabled again for each use, so the cue plays
  // again each time.
  void OnEnable() override { due_ = true; }

  void OnLateFrame() override {
    // Clears the mark while reading it, so the cue plays once for each time the object is enabled.
    if (!std::exchange(due_, false)) return;
    if (!cue_.sound.empty()) PlaySoundFX(cue_.sound, &object(), cue_.volume);
    // A scene may have no game camera, in which case the shake is left out.
    if (GameCamera* camera = GameCamera::Instance(); camera && cue_.shake) camera->Shake();
  }

 private:
  Cue cue_;
  bool due_ = false;
};

}  // namespace

namespace Particles {

// Sets no blend, unlike the other recipes here, which ask for Alpha so that their colours survive
// on a bright ground.
ParticleEffect Flash(Color color, float size, float seconds) {
  return {.look = Look::Star,
          .burst = 1,
          .lifetime = seconds,
          .size = size,
          .color = {{0, Hot(color)}, {0.4f, color}, {1, color.WithAlpha(0)}},
          .sizeOverLife = {{0, 0.7f}, {0.3f, 1, Ease::Out}, {1, 0.6f}}};
}

// Distances and speeds grow with the radius, while times, drag and gravity do not. For a radius of
// 0.85, the puffs start within 0.255 and fly off at 1.02 to 2.55, but the drag soon halts them.
// Their colour cools from nearly white to a dark, transparent shade.
ParticleEffect Fireball(Color color, int count, float radius) {
  return {.look = Look::Puff,
          .blend = Blend::Alpha,
          .burst = count,
          .shape = Shape::Hemisphere,
          .radius = 0.3f * radius,
          .lifetime = {0.28f, 0.48f},
          .speed = {1.2f * radius, 3 * radius},
          .size = {0.55f * radius, 0.9f * radius},
          .spin = {-120, 120},
          .gravity = -3,
          .drag = 6,
          .color = {{0, Hot(color, 0.9f)},
                    {0.2f, Hot(color, 0.3f)},
                    {0.45f, color},
                    {0.75f, color.Shaded(0.6f).WithAlpha(0.75f)},
                    {1, color.Shaded(0.3f).WithAlpha(0)}},
          .sizeOverLife = {{0, 0.5f}, {0.3f, 1, Ease::Out}, {1, 0.85f}}};
}

ParticleEffect Flames(float size) {
  // Borrows the lifetime, spin, sizes and upward pull of a fireball, and replaces its outward
  // burst with a slow, narrow jet that thins towards its end.
  ParticleEffect flames = Fireball(kExplosive, 0, size);
  flames.shape = Shape::Fountain;
  flames.angle = 8;
  flames.speed = {0.8f, 1.6f};
  flames.drag = 1;
  flames.color = {
      {0, Hot(kBallistic, 0.5f)}, {0.35f, kBallistic}, {0.7f, kExplosive}, {1, kExplosive.WithAlpha(0)}};
  flames.sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.25f}};
  return flames;
}

// The colour's own alpha scales the fade, so a caller can thin the smoke: a colour with an alpha
// of 0.6 starts at 0.7 * 0.6 = 0.42. The puffs swell as they fade, and their negative gravity
// makes them rise.
ParticleEffect Smoke(Color color, int count, float size, float seconds) {
  return {.look = Look::Puff,
          .blend = Blend::Alpha,
          .burst = count,
          .shape = Shape::Hemisphere,
          .radius = 0.4f * size,
          .lifetime = {0.7f * seconds, seconds},
          .speed = {0.4f * size, 1.2f * size},
          .size = {0.7f * size, size},
          .spin = {-50, 50},
          .gravity = -1.6f,
          .drag = 2.5f,
          .color = {{0, color.WithAlpha(0.7f * color.a)},
                    {0.4f, color.WithAlpha(0.5f * color.a)},
                    {1, color.WithAlpha(0)}},
          .sizeOverLife = {{0, 0.55f}, {1, 1.35f, Ease::Out}}};
}

// Turned and stretched along their flight, so they read as streaks. The slowest leave at half the
// given speed.
ParticleEffect Sparks(Color color, int count, float speed, float size) {
  return {.look = Look::Spark,
          .blend = Blend::Alpha,
          .facing = Facing::Velocity,
          .stretch = 3.5f,
          .burst = count,
          .shape = Shape::Hemisphere,
          .lifetime = {0.2f, 0.42f},
          .speed = {0.5f * speed, speed},
          .size = {0.7f * size, size},
          .gravity = 9,
          .drag = 3,
          .color = {{0, Hot(color, 0.9f)}, {0.4f, Hot(color, 0.2f)}, {0.8f, color}, {1, color.WithAlpha(0)}},
          .sizeOverLife = {{0, 1}, {1, 0.5f}}};
}

// Heavy and barely slowed, so the shards fly in arcs and drop quickly. They stay opaque for the
// first 80% of their lives.
ParticleEffect Debris(Color color, int count, float speed, float size) {
  return {.look = Look::Shard,
          .blend = Blend::Alpha,
          .burst = count,
          .shape = Shape::Fountain,
          .radius = 0.2f,
          .angle = 55,
          .lifetime = {0.5f, 0.85f},
          .speed = {0.5f * speed, speed},
          .size = {0.6f * size, size},
          .spin = {-540, 540},
          .gravity = 20,
          .drag = 1,
          .color = {{0, color}, {0.8f, color}, {1, color.WithAlpha(0)}}};
}

ParticleEffect Bolts(Color color, int count, float radius, float size) {
  return {.look = Look::Bolt,
          .blend = Blend::Alpha,
          .burst = count,
          .shape = Shape::Hemisphere,
          .radius = radius,
          .lifetime = {0.1f, 0.24f},
          .size = {0.6f * size, size},
          .color = {{0, Hot(color, 0.9f)}, {0.6f, color}, {1, color.WithAlpha(0)}}};
}

// Reaches its full size at 70% of its life and then only fades. With the defaults, the size grows
// from 0.55 to 2.2 in about 0.25 s.
ParticleEffect ShockRing(Color color, float radius, float seconds) {
  return {.look = Look::Ring,
          .blend = Blend::Alpha,
          .facing = Facing::Ground,
          .burst = 1,
          .lifetime = seconds,
          .size = 2.2f * radius,
          .color = {{0, Hot(color)}, {0.5f, color}, {1, color.WithAlpha(0)}},
          .sizeOverLife = {{0, 0.25f}, {0.7f, 1, Ease::Out}}};
}

ParticleEffect Continuous(ParticleEffect burst, float rate) {
  burst.loop = true;
  // The opening burst is dropped, so the particles come at the given rate from the start.
  burst.burst = 0;
  burst.rate = rate;
  return burst;
}

ParticleEffect Wake(ParticleEffect burst, float perUnit) {
  // With a rate of 0, particles come from movement alone, and none appear while the object stands
  // still.
  ParticleEffect wake = Continuous(std::move(burst), 0);
  wake.ratePerUnit = perUnit;
  return wake;
}

}  // namespace Particles

std::vector<Ref<Renderer>> AddParticles(SceneObject& object, const std::vector<ParticleEffect>& effects) {
  std::vector<Ref<Renderer>> systems;
  for (const ParticleEffect& effect : effects)
    systems.push_back(object.Add<ParticleSystem>(SharedParticleEffect(effect)));
  return systems;
}

void BuildBurst(SceneObject& root, const std::vector<ParticleEffect>& effects, const Cue& cue) {
  AddParticles(root, effects);
  // Effects without a sound or a shake are spared the extra component.
  if (!cue.sound.empty() || cue.shake) root.Add<CuePlayer>(cue);
}

Asset<ObjectTemplate> MakeBurst(std::string name, std::vector<ParticleEffect> effects, Cue cue) {
  // The list and the cue are moved into the builder, which keeps them for as long as the template
  // can still make objects.
  return MakeTemplate(std::move(name), [effects = std::move(effects), cue = std::move(cue)](
                                           SceneObject& root) { BuildBurst(root, effects, cue); });
}

}  // namespace Content
