/*
 * Describes each lasting zone as a ZoneLook, a plain record of meshes, particles and timing, and
 * turns these records into the templates of the lingering bucket. A template has a child named
 * "Body" that bears the meshes, and a root that bears the particles, the animator and the
 * controller. The animator leads through three states, Appear, Stay and Hide, and its events stop
 * the particles and shake the camera. To add a zone, add a record to Looks.
 */
#include "content/effects/lingerings.h"

#include "battle/effects/lingering_manager.h"
#include "content/effects/particle_recipes.h"
#include "engine/render/mesh_builder.h"

namespace Content {
namespace {

using namespace EffectColors;
using namespace Particles;

constexpr float kAppearSeconds = 0.2f;
constexpr float kHideSeconds = 0.4f;
// An effect stands half a unit above the ground whatever its scale; this is just above it for the largest.
constexpr Placement kFloor{.at = {0, -0.08f, 0}};

// A zone fills a radius of 1, since its weapon scales it to the area that it hurts.
struct ZoneLook {
  // Its enum name becomes both the template's name and its key in the bucket.
  LingeringEffectTypes type;
  Mesh (*veil)();             // see-through
  Mesh (*solid)() = nullptr;  // lit
  std::vector<ParticleEffect> particles;
  float flicker = 0;        // how much its width trembles
  float visibleFor = 3600;  // seconds, for an effect that outlives its time in view
  bool shake = false;
};

// A faint disc with a clear rim, which shows exactly how far the zone reaches.
MeshBuilder Footprint(Color color, float fill) {
  MeshBuilder b;
  // The disc grows denser towards the rim: with a fill of 0.3, its alpha goes from 0.15 in the
  // middle to 0.3 at 0.93.
  b.Ring(0, 0.93f, color.WithAlpha(fill / 2), color.WithAlpha(fill), kFloor);
  b.Ring(0.93f, 1, color.WithAlpha(0.9f), color.WithAlpha(0.5f), kFloor);
  return b;
}

Mesh GasVeil() { return Footprint(kToxic, 0.3f).Build(); }
Mesh FieldVeil() { return Footprint(kBallistic, 0.16f).Build(); }

Mesh Caltrops() {
  constexpr int kCount = 26;
  constexpr float kGoldenAngle = 137.5f;
  MeshBuilder b;
  for (int i = 0; i < kCount; ++i) {
    // The square root spreads the caltrops evenly over the area; a linear step would crowd them in
    // the middle. They lie from about 0.12 to 0.87 out, inside the rim that starts at 0.93.
    const float out = 0.88f * std::sqrt((static_cast<float>(i) + 0.5f) / kCount);
    b.Group({.turn = {0, kGoldenAngle * static_cast<float>(i), 0}}, [&] {
      // A steel foot with a bright tip on it. The foot reaches from -0.25 to -0.05 and narrows to
      // 0.03, which is where the tip begins, at the same width.
      b.Cone(0.075f, 0.03f, 0.2f, kSteel, {.at = {0, -0.15f, out}}, 3);
      b.Cone(0.03f, 0, 0.12f, {kBallistic, 1}, {.at = {0, 0.01f, out}}, 3);
    });
  }
  return b.Build();
}

Mesh IonBeam() {
  constexpr float kHeight = 30;
  // The column starts 0.4 below the object, so its lower end is hidden in the ground, and reaches
  // up to 29.6.
  constexpr Placement kColumn{.at = {0, kHeight / 2 - 0.4f, 0}};
  return Footprint(kEnergy, 0.4f)
      .Cylinder(0.36f, kHeight, kEnergy.WithAlpha(0.14f), kColumn, 10)
      .Cylinder(0.22f, kHeight, kEnergy.WithAlpha(0.4f), kColumn, 10)
      .Cylinder(0.09f, kHeight, Hot(kEnergy, 0.9f), kColumn, 6)
      .Build();
}

// A bowed crest with a wash behind it, as wide as the wave's trigger box. It is drawn for a wave that is
// scaled seven times wider than it is deep and high.
Mesh WaveCrest() {
  struct Row {
    float y;
    float z;
    Color color;
  };
  constexpr Color kDeep = Color::Hex(0x4350f0);
  // A cross-section from the back of the wave to its front. Both ends have an alpha of 0, so the
  // wash and the leading edge fade out instead of ending in a line.
  constexpr Row kProfile[] = {{-0.3f, -4.5f, kDeep.WithAlpha(0)},
                              {-0.2f, -1.4f, kDeep.WithAlpha(0.6f)},
                              {0.5f, -0.3f, kElectronic.WithAlpha(0.85f)},
                              {1.1f, 0.3f, Hot(kElectronic, 0.95f)},
                              {1.3f, 0.8f, kElectronic.WithAlpha(0)}};
  constexpr std::uint32_t kRows = std::size(kProfile);
  constexpr std::uint32_t kColumns = 13;

  Mesh mesh;
  for (std::uint32_t column = 0; column < kColumns; ++column) {
    // Runs from -1 at the first column through 0 at the seventh to 1 at the last.
    const float across = 2 * static_cast<float>(column) / (kColumns - 1) - 1;
    // The two outermost columns are transparent, so the sides fade out as well.
    const float edge = std::abs(across) < 1 ? 1 : 0;
    for (std::uint32_t row = 0; row < kRows; ++row) {
      const auto& [y, z, color] = kProfile[row];
      // The squared term bows the crest: its middle stays in front, and its ends lie 1.8 further
      // back.
      mesh.vertices.push_back({.position = {0.66f * across, y, z + 0.6f - 1.8f * across * across},
                               .normal = kUp,
                               .color = color.WithAlpha(color.a * edge).Packed()});
      // A cell is closed by its last corner, so the first column and the first row add vertices
      // but no triangles.
      if (column == 0 || row == 0) continue;
      const std::uint32_t i = column * kRows + row;
      // With 5 rows, the vertex at column 1, row 1 is number 6, and its cell gets the triangles 6,
      // 5, 1 and 5, 0, 1. The other three corners have been pushed before it.
      mesh.indices.insert(mesh.indices.end(), {i, i - 1, i - kRows, i - 1, i - kRows - 1, i - kRows});
    }
  }
  mesh.RecalculateBounds();
  return mesh;
}

// From all over the zone's floor, upwards.
ParticleEffect Rising(ParticleEffect effect, float rate, Spread speed) {
  // The burst count of the recipe is dropped by Continuous, so the callers below pass 0 for it.
  effect.shape = ParticleEffect::Shape::Fountain;
  effect.radius = 0.8f;
  effect.speed = speed;
  return Continuous(std::move(effect), rate);
}

std::vector<ZoneLook> Looks() {
  using enum LingeringEffectTypes;

  // The fog starts with no speed of its own. It drifts up because of its negative gravity, which
  // is half of what Smoke has.
  ParticleEffect fog = Rising(Smoke(kToxic, 0, 0.8f, 1.4f), 9, 0);
  fog.radius = 0.65f;
  fog.gravity = -0.8f;
  fog.color = {
      {0, kToxic.WithAlpha(0)}, {0.2f, kToxic.WithAlpha(0.42f)}, {1, kToxic.Shaded(0.6f).WithAlpha(0)}};

  ParticleEffect bubbles = Rising(ShockRing(kToxic, 0.06f, 0.8f), 8, {0.3f, 0.7f});
  // A shock ring lies flat on the ground by default; turned to the camera, small ones pass for
  // bubbles.
  bubbles.facing = ParticleEffect::Facing::Camera;

  ParticleEffect crackle = Continuous(Bolts(kElectronic, 0, 0, 0.36f), 60);
  crackle.shape = ParticleEffect::Shape::Box;
  crackle.box = {1.1f, 1.5f, 2};
  // The wave moves, and its bolts have to move along with it.
  crackle.followObject = true;

  return {
      {.type = GAS_CLOUD, .veil = GasVeil, .particles = {fog, bubbles}},
      {.type = SCATTER_FIELD,
       .veil = FieldVeil,
       .solid = Caltrops,
       .particles = {Rising(Sparks(kBallistic, 0, 0, 0.06f), 20, {0.8f, 1.8f})}},
      {.type = ION_CANNON,
       .veil = IonBeam,
       .particles = {Continuous(ShockRing(kEnergy), 3), Continuous(Sparks(kEnergy, 0, 6), 30),
                     Continuous(Flash(kEnergy, 2), 12)},
       .flicker = 0.05f,
       .shake = true},
      {.type = ELECTRIC_WAVE, .veil = WaveCrest, .particles = {crackle}, .visibleFor = 1.9f},
  };
}

AnimatorGraph ZoneAnimation(const ZoneLook& look) {
  // A tenth of a second long, like the loop that plays it, so that the two stay in step.
  const Curve tremble = Curve::Wave(0.1f, look.flicker, 0, 1);
  // Without a flicker, Stay is a clip that does nothing but last. The electric wave starts to hide
  // by itself after 0.2 + 1.9 = 2.1 s, while the default of an hour leaves the others waiting for
  // the trigger.
  AnimationClip stay = AnimationClip::Once(look.visibleFor);
  if (look.flicker > 0) {
    stay = AnimationClip::Loop(0.1f)
               .Pose("Body", Channel::ScaleX, tremble)
               .Pose("Body", Channel::ScaleZ, tremble);
  }

  AnimatorGraph graph;
  graph.State("Appear", AnimationClip::Once(kAppearSeconds)
                            .Pose("Body", Channel::Scale, {{0, 0.4f}, {kAppearSeconds, 1, Ease::Out}})
                            .Value("Body", SetMeshOpacity, {{0, 0}, {kAppearSeconds / 2, 1}})
                            .Raise(0, "Appear"));
  graph.State("Stay", std::move(stay));
  graph.State("Hide", AnimationClip::Once(kHideSeconds)
                          .Value("Body", SetMeshOpacity, {{0, 1}, {kHideSeconds, 0}})
                          .Raise(0, "Hide"));
  graph.From("Appear", "Stay", When::Finished()).From("Stay", "Hide", When::Trigger("hide"));
  // A flickering zone loops in Stay, so it gets no such exit and hides on the trigger alone.
  if (look.flicker == 0) graph.From("Stay", "Hide", When::Finished());
  return graph;
}

Asset<ObjectTemplate> ZoneTemplate(const ZoneLook& look) {
  // The meshes and the animation are made once here, and are shared by the objects built from the
  // template.
  const Asset<Mesh> veil = MakeAsset(look.veil());
  const Asset<Mesh> solid = look.solid ? MakeAsset(look.solid()) : nullptr;
  const Asset<AnimatorGraph> animation = MakeAsset(ZoneAnimation(look));

  // Capturing by value copies the whole look, which the template needs because the list from Looks
  // is gone by the time it builds an object.
  return MakeTemplate(EnumName(look.type), [=](SceneObject& root) {
    // The clips in ZoneAnimation address this child by name.
    SceneObject& body = root.AddChild("Body");
    body.Add<MeshRenderer>(veil, Material::Translucent());
    if (solid) body.Add<MeshRenderer>(solid);
    AddParticles(root, look.particles);

    auto& graphics = root.Add<LingeringGraphicController>();
    graphics.animator = root.Add<Animator>(animation);
    // Needs a ParticleSystem on the root, so a look must have at least one particle effect and
    // AddParticles has to come first. Stopping one system stops them all, and the particles
    // already out live on while the body fades.
    graphics.animator->On("Hide").Subscribe(*root.Get<ParticleSystem>(), &ParticleSystem::Stop);
    if (look.shake)
      graphics.animator->On("Appear").Subscribe(graphics, &LingeringGraphicController::DoCameraShake);
  });
}

}  // namespace

void RegisterLingerings() {
  Resources::Register(LingeringManager::lingeringBucketPath, [] {
    Ostrel::Utils::PrefabBucket bucket;
    for (const ZoneLook& look : Looks()) bucket.entries.push_back({EnumName(look.type), ZoneTemplate(look)});
    return bucket;
  });
}

}  // namespace Content
