/*
 * Builds the bucket of projectile templates that is registered under the projectile manager's
 * path. Looks() describes the kinds as plain data: model, tracer, wake, impact, arc and muzzle
 * flash. RegisterProjectiles pairs a description with its mesh and wraps both in a builder.
 * BuildShot then turns them into objects: a root with the graphics controller, a lean below it,
 * and a body that carries the mesh, the particles and the trails. A part that a look leaves out is
 * not built.
 */
#include "content/effects/projectiles.h"

#include "battle/effects/projectile_manager.h"
#include "content/effects/particle_recipes.h"
#include "content/effects/shot_models.h"
#include "engine/render/trail_renderer.h"

namespace Content {
namespace {

using namespace EffectColors;
using namespace Particles;

constexpr float kFadeSeconds = 0.9f;  // the manager takes the graphics back after 1 s

constexpr Color kScorch = Color::Hex(0x7a2c0c, 0.55f);

struct Tracer {
  Color color;
  float width = 0;
  float seconds = 0;
  bool outlined = false;  // for a colour that would be lost against the sand
};

// Only the model is required, since RegisterProjectiles calls it without a check. An empty wake or
// impact, a zero width or arc height and a null muzzle flash each switch their own part off.
struct ShotLook {
  Mesh (*model)();
  Tracer tracer;
  std::vector<ParticleEffect> wake;
  std::vector<ParticleEffect> impact;
  float arcHeight = 0;
  // Read only in AddArc, so it needs an arcHeight above zero to have an effect.
  float tumble = 0;  // degrees from launch to landing; without it the nose follows the arc
  Asset<ObjectTemplate> muzzleFlash;
  // Works only together with a muzzle flash, because BuildShot skips AddLaunch without one.
  bool shakeAtLaunch = false;
};

Asset<ObjectTemplate> MuzzleFlash(Color color, float size) {
  ParticleEffect jet = Sparks(color, 4, 14, 0.16f * size);
  jet.shape = ParticleEffect::Shape::Cone;
  jet.lifetime = {0.08f, 0.16f};
  return MakeBurst("MuzzleFlash", {jet, Flash(color, size, 0.1f)});
}

void AddTracer(SceneObject& body, const Tracer& tracer, ProjectileGraphicController& graphics) {
  // The outline is the same trail, wider and in kScorch: a width of 0.5 gives one of 0.85. Its own
  // outlined stays false, so the call goes one level deep and stops.
  if (tracer.outlined) AddTracer(body, {kScorch, 1.7f * tracer.width, tracer.seconds}, graphics);

  auto& trail = body.Add<TrailRenderer>();
  trail.blend = Blend::Alpha;
  trail.time = tracer.seconds;
  trail.startWidth = tracer.width;
  trail.minVertexDistance = 0.5f;
  // The tracer's colour is reached by the middle of the trail; after that only the alpha falls, so
  // the tail fades without changing its hue.
  trail.color = {{0, tracer.outlined ? Hot(tracer.color) : tracer.color},
                 {0.5f, tracer.color},
                 {1, tracer.color.WithAlpha(0)}};
  graphics.delayedCullRenderers.push_back(trail);
}

void AddArc(const ShotLook& look, ProjectileGraphicController& graphics) {
  graphics.arcMotion = true;
  // The curves run from launch at 0 to landing at 1. The height eases out towards its peak halfway
  // and eases in on the way down, much like a thrown object.
  graphics.heightCurve = {{0, 0}, {0.5f, look.arcHeight, Ease::Out}, {1, 0, Ease::In}};
  // A tumble of 900 makes two and a half turns, one of 1080 makes three. Without a tumble the
  // pitch goes from -45 to 45 and is level at the peak.
  graphics.angleXCurve = look.tumble > 0 ? Curve{{0, 0}, {1, look.tumble}} : Curve{{0, -45}, {1, 45}};
}

void AddLaunch(const ShotLook& look, ProjectileGraphicController& graphics) {
  graphics.muzzleFlashPrefab = look.muzzleFlash;
  // The graph is the same for every shot with a flash, so one cached copy serves them. Its clip
  // only raises Launch at its very start, and the handlers below hang on that event.
  graphics.animator = graphics.object().Add<Animator>(Resources::Cached("Shots/Launch", [] {
    return AnimatorGraph().State("Launch", AnimationClip::Once(0.1f).Raise(0, "Launch"));
  }));

  Event<>& launched = graphics.animator->On("Launch");
  launched.Subscribe(graphics, &ProjectileGraphicController::SpawnMuzzleFlash);
  if (look.shakeAtLaunch) launched.Subscribe(graphics, &ProjectileGraphicController::DoCameraShake);
}

void BuildShot(SceneObject& root, const ShotLook& look, const Asset<Mesh>& model) {
  auto& graphics = root.Add<ProjectileGraphicController>();
  graphics.firingAngleTransform = root.AddChild("Lean");
  // Has to outlast the trails, or they would be cut off; the longest tracer lasts 0.4 s.
  graphics.delayedCullTime = kFadeSeconds;

  SceneObject& body = graphics.firingAngleTransform->AddChild("Body");
  graphics.instaCullRenderers = {body.Add<MeshRenderer>(model)};
  // This assignment replaces the whole list, so it must come before AddTracer, which appends its
  // trails to it.
  graphics.delayedCullRenderers = AddParticles(body, look.wake);
  if (look.tracer.width > 0) AddTracer(body, look.tracer, graphics);
  if (look.arcHeight > 0) AddArc(look, graphics);
  if (look.muzzleFlash) AddLaunch(look, graphics);

  if (look.impact.empty()) return;
  // A copy, because the look is const and serves every shot built from it. With playOnEnable off,
  // the impact waits to be played instead of going off as the shot appears.
  std::vector<ParticleEffect> impact = look.impact;
  for (ParticleEffect& effect : impact) effect.playOnEnable = false;
  SceneObject& spot = root.AddChild("Impact");
  AddParticles(spot, impact);
  graphics.impact = spot.Get<ParticleSystem>();
}

std::map<ProjectileTypes, ShotLook> Looks() {
  using enum ProjectileTypes;
  std::map<ProjectileTypes, ShotLook> looks;

  looks[AUTO_CANNON_EXTRA] = {.model = ShotModels::Slug,
                              .tracer = {kBallistic, 0.5f, 0.11f, true},
                              .impact = {Sparks(kBallistic, 6, 8), Flash(kBallistic, 1.5f)}};
  // The source must be filled in before it is copied; otherwise operator[] would supply an empty
  // look with a null model. Only the flash differs, so the extra shots get no launch animator.
  looks[AUTO_CANNON] = looks[AUTO_CANNON_EXTRA];
  looks[AUTO_CANNON].muzzleFlash = MuzzleFlash(kBallistic, 1.4f);
  looks[AUTO_CANNON_MINI] = {.model = ShotModels::Slug,
                             .tracer = {kBallistic, 0.28f, 0.1f, true},
                             .impact = {Flash(kBallistic, 1.8f)}};

  // The zero size is overwritten by the range below, and the radius scatters the glints around the
  // spike instead of piling them up at its centre.
  ParticleEffect glitter = Flash(kCryo, 0, 0.3f);
  glitter.size = {0.25f, 0.6f};
  glitter.radius = 0.45f;
  looks[CRYO_BULLET_EXTRA] = {.model = ShotModels::IceSpike,
                              .tracer = {kCryo, 0.55f, 0.16f},
                              .wake = {Wake(glitter, 0.8f)},
                              .impact = {Debris(Hot(kCryo), 6, 6, 0.3f), Flash(kCryo, 1.5f)}};
  looks[CRYO_BULLET] = looks[CRYO_BULLET_EXTRA];
  looks[CRYO_BULLET].muzzleFlash = MuzzleFlash(kCryo, 1.4f);
  looks[CRYO_BULLET_MINI] = {
      .model = ShotModels::IceSpike, .tracer = {kCryo, 0.26f, 0.12f}, .impact = {Flash(kCryo, 1.8f)}};
  looks[CRYO_SHRAPNEL] = {.model = ShotModels::IceShard, .tracer = {kCryo, 0.3f, 0.14f}};

  looks[ROCKET] = {.model = ShotModels::Rocket,
                   .tracer = {kExplosive, 0.55f, 0.13f},
                   .wake = {Wake(Smoke(Color::White(), 0, 0.75f, 0.7f), 2.8f)},
                   .muzzleFlash = MuzzleFlash(kExplosive, 1.8f)};
  looks[ROCKET_MINI] = {.model = ShotModels::MiniRocket, .tracer = {kExplosive, 0.3f, 0.2f}};

  looks[MORTAR] = {.model = ShotModels::MortarShell,
                   .tracer = {kExplosive, 0.4f, 0.2f},
                   .wake = {Wake(Smoke(kSoot, 0, 0.6f, 0.6f), 2.6f)},
                   .arcHeight = 5,
                   .muzzleFlash = MuzzleFlash(kExplosive, 2.4f)};
  looks[CLUSTER_MISSILE] = {.model = ShotModels::ClusterMissile,
                            .tracer = {kBallistic, 0.5f, 0.4f, true},
                            .wake = {Wake(Sparks(kBallistic, 0, 3), 2)},
                            .arcHeight = 3,
                            .muzzleFlash = MuzzleFlash(kBallistic, 2.2f),
                            .shakeAtLaunch = true};
  looks[TOXIC_ROUND] = {.model = ShotModels::GasCanister,
                        .wake = {Wake(Smoke(kToxic, 0, 0.7f, 0.7f), 2.5f)},
                        .arcHeight = 3.5f,
                        .tumble = 900,
                        .muzzleFlash = MuzzleFlash(kToxic, 1.8f)};

  looks[ELECTRIC_WAVE_MINI] = {.model = ShotModels::BallLightning,
                               .tracer = {kElectronic, 0.6f, 0.14f},
                               .wake = {Wake(Bolts(kElectronic, 0, 0.2f, 1), 1.5f)}};

  looks[RPG] = {.model = ShotModels::HostileBolt,
                .tracer = {kHostile, 0.34f, 0.16f},
                .impact = {Sparks(kHostile, 5, 6), Flash(kHostile, 1.4f)}};
  looks[HAND_GRENADE] = {.model = ShotModels::Grenade,
                         .tracer = {kHostile, 0.2f, 0.35f},
                         .impact = {Smoke(kSoot, 3, 1, 0.8f), Fireball(kHostile, 6), Flash(kHostile, 2.4f)},
                         .arcHeight = 2.6f,
                         .tumble = 1080};
  return looks;
}

}  // namespace

void RegisterProjectiles() {
  Resources::Register(ProjectileManager::projectileBucketPath, [] {
    Ostrel::Utils::PrefabBucket bucket;
    // Kinds with the same model share its mesh, and so a draw call.
    std::map<Mesh (*)(), Asset<Mesh>> models;
    // The fifteen looks need only eleven meshes, since the slug and the ice spike serve three
    // kinds each.
    for (const auto& [type, look] : Looks()) {
      Asset<Mesh>& model = models[look.model];
      // The map gives an empty asset when a model function first turns up, so its mesh is built
      // once and found again after that.
      if (!model) model = MakeAsset(look.model());
      // The builder takes its own copies, since the looks and the map of models both end with this
      // function.
      const auto build = [look = look, model](SceneObject& root) { BuildShot(root, look, model); };
      bucket.entries.push_back({EnumName(type), MakeTemplate(EnumName(type), build)});
    }
    return bucket;
  });
}

}  // namespace Content
