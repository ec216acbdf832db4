/*
 * Builds the wall as four complete models, one for each stage of damage, under a common child
 * "Stages". AddStage reads a row of kRepairs and builds each of the nine sections as standing or
 * broken, then sets fires on the burning ones. BuildWall gives all stages one material and adds
 * the animator that jolts them, as well as the WallGraphicController.
 */
#include "content/map/wall.h"

#include "battle/visuals/wall_graphic_controller.h"
#include "content/map/layout.h"
#include "content/map/outpost_colors.h"
#include "content/map/props.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace Content {
namespace {

using namespace MapLayout;
using namespace OutpostColors;

constexpr int kStages = 4;
constexpr int kSections = 9;
constexpr float kSectionWidth = 2 * kWallHalfWidth / kSections;
constexpr float kDepth = kWallBack - kWallFront;
constexpr float kHeight = 1.15f;

// The order counts: the digits in kRepairs are these values, and AddStage takes everything up to
// Cracked as still standing.
enum class Repair { Sound, Cracked, Broken, Burning };

// How each section has fared, from the worst stage to the intact one.
constexpr std::string_view kRepairs[kStages] = {"232132312", "121031201", "010120010", "000000000"};

// Stage 0 is the worst. Its section 1 has the digit '3', which is Burning. Each row needs
// kSections digits from 0 to 3, as nothing is checked here.
Repair RepairOf(int stage, int section) { return static_cast<Repair>(kRepairs[stage][section] - '0'); }

// The middle of a section on the ground. Sections are 11.2 / 9 = 1.24 wide, so section 0 is
// centred at x = -4.98 and section 4 at 0.
Vec3 FootOf(int section) {
  return {(static_cast<float>(section) + 0.5f) * kSectionWidth - kWallHalfWidth, 0,
          (kWallFront + kWallBack) / 2};
}

void Rubble(MeshBuilder& b, int count, Color color, RandomGenerator& random) {
  for (int i = 0; i < count; ++i) {
    // The section reaches only 0.5 behind its middle, so stones with a larger z lie beyond the
    // wall's back, at the height of the roof.
    const Vec3 at{random.Range(-0.5f, 0.5f), kRoofHeight + 0.04f, random.Range(-0.3f, 0.85f)};
    const float radius = random.Range(0.1f, 0.22f);
    b.Rock(radius, random.Range(0, 100), color, {.at = at});
  }
}

void StandingSection(MeshBuilder& b, bool cracked, RandomGenerator& random) {
  const Color concrete = kConcrete.Shaded(cracked ? 0.84f : 1);
  b.TaperedBox({kSectionWidth, kHeight, kDepth}, {kSectionWidth - 0.06f, kDepth - 0.2f}, {0, 0.07f}, concrete,
               {.at = {0, kHeight / 2, 0}});
  // This is on the back of the wall, the side that faces the camera.
  b.Box({0.7f, 0.07f, 0.06f}, cracked ? kIron : kLamp, {.at = {0, 1.0f, 0.47f}});
  if (!cracked) {
    b.TaperedBox({0.9f, 0.3f, 0.42f}, {0.74f, 0.28f}, {}, kPaint, {.at = {0, kHeight + 0.15f, -0.14f}});
    b.Quad({0.4f, 0.12f}, kAmber, {.at = {0, kHeight + 0.305f, -0.14f}});
    return;
  }

  b.TaperedBox({0.5f, 0.24f, 0.42f}, {0.22f, 0.26f}, {0.08f, 0}, kPaint.Shaded(0.75f),
               {.at = {0.2f, kHeight + 0.1f, -0.14f}, .turn = {0, 10, -8}});
  Vec3 tip{-0.3f, kHeight, -0.32f};
  for (const float side : {0.16f, -0.14f, 0.2f}) {
    // Each strut starts where the last one ended, which draws a zigzag across the top: x goes from
    // -0.3 to -0.14, -0.28 and -0.08 while z climbs from -0.32 to 0.46.
    const Vec3 from = std::exchange(tip, tip + Vec3(side, 0, 0.26f));
    b.Strut(from, tip, 0.05f, kIron);
  }
  Rubble(b, 2, concrete, random);
}

void BrokenSection(MeshBuilder& b, bool burning, RandomGenerator& random) {
  const Color concrete = kConcrete.Shaded(burning ? 0.4f : 0.66f);
  // What is left of the block ends at the height of the roof; the jagged stumps and bent rods
  // stand on top of it.
  b.Box({kSectionWidth, kRoofHeight, kDepth}, concrete.Shaded(0.7f), {.at = {0, kRoofHeight / 2, 0}});
  b.MirrorX([&] {
    const float height = random.Range(0.15f, 0.4f);
    b.TaperedBox({0.45f, height, 0.75f}, {0.08f, 0.4f}, {0.16f, 0}, concrete,
                 {.at = {kSectionWidth / 2 - 0.23f, kRoofHeight + height / 2, 0.05f}});
    b.Strut({0.15f, kRoofHeight, -0.2f}, {random.Range(0.0f, 0.4f), kHeight + 0.25f, -0.35f}, 0.04f, kIron);
  });
  Rubble(b, 5, concrete, random);
}

void AddStage(SceneObject& stages, int stage, const Asset<Material>& material) {
  const Asset<Mesh> mesh = MakeMesh([&](MeshBuilder& b) {
    for (int section = 0; section < kSections; ++section) {
      // Seeded by the section, so that damage already done looks the same in the next stage.
      RandomGenerator random(section);
      const Repair repair = RepairOf(stage, section);
      b.Group({.at = FootOf(section)}, [&] {
        if (repair <= Repair::Cracked) return StandingSection(b, repair == Repair::Cracked, random);
        BrokenSection(b, repair == Repair::Burning, random);
      });
    }
  });
  MeshRenderer& model = AddPart(stages, fmt::format("Stage{}", stage + 1), mesh);
  model.material = material;

  // Fires are scene objects and cannot go into the mesh, so they need a second pass. As children
  // of the stage's model they belong to that stage alone.
  for (int section = 0; section < kSections; ++section) {
    if (RepairOf(stage, section) != Repair::Burning) continue;
    Props::AddFire(model.object(), FootOf(section) + kUp * kRoofHeight);
  }
}

AnimatorGraph JoltGraph() {
  AnimatorGraph graph;
  // The clip moves "Stages", so one jolt shifts whichever stage is shown and leaves the wall's own
  // object in place. The trigger works from any state, so a new hit need not wait for the last
  // jolt to end.
  graph.State("Still").State(
      "Jolt", AnimationClip::Once(0.18f).Pose("Stages", Channel::MoveZ,
                                              {{0, 0}, {0.04f, 0.05f}, {0.18f, 0, Ease::Smooth}}));
  graph.FromAny("Jolt", When::Trigger("TakeDamage")).From("Jolt", "Still", When::Finished());
  return graph;
}

}  // namespace

void BuildWall(SceneObject& object) {
  // Under a crowd the wall is hit all the time, so it blushes where a machine flashes.
  const auto material = MakeAsset(Material{.damageColor = Color::Hex(0xff5a3c, 0.35f)});
  SceneObject& stages = object.AddChild("Stages");
  // Children are made from Stage1, the worst, to Stage4, the intact one.
  for (int stage = 0; stage < kStages; ++stage) AddStage(stages, stage, material);
  object.Add<Animator>(MakeAsset(JoltGraph()));
  object.Add<WallGraphicController>();
}

}  // namespace Content
