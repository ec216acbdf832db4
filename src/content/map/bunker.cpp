/*
 * Models the roof behind the wall as one mesh and sets up the two templates that join it in a
 * battle, the light over the door and the commander. They agree on places through shared
 * constants: the light lies on the door, and the commander runs from there to the command post.
 * The commander's animator raises events that go to IngameCommanderController, and waits for the
 * triggers "inPlace" and "charge" before it moves on.
 */
#include "content/map/bunker.h"

#include "battle/visuals/ingame_commander_controller.h"
#include "content/map/layout.h"
#include "content/map/outpost_colors.h"
#include "content/map/turrets.h"
#include "content/models/commander.h"

namespace Content {
namespace {

using namespace MapLayout;
using namespace OutpostColors;

constexpr float kBackZ = 7.5f;
constexpr Vec2 kDoorSize{1.3f, 1};
constexpr Color kDoorGlow = Color::Hex(0xffd27a);
constexpr float kCommanderScale = 0.82f;
constexpr float kRunSeconds = 1.1f;

void Roof(MeshBuilder& b) {
  // The block stops 0.15 below the roof's height. Behind the wall an iron sheet lies above it,
  // 0.04 below that height, and the plates another 0.02 higher, so that the two do not flicker
  // through each other. The plates are 0.06 short of their grid of 1.4, which leaves seams of
  // iron.
  constexpr float kPlate = 1.4f;
  // Lower than the wall, whose foot it is: this is what is left when that falls.
  b.Box({2 * kWallHalfWidth, kRoofHeight - 0.1f, kBackZ - kWallFront - 0.1f}, kIron,
        {.at = {0, kRoofHeight / 2 - 0.1f, (kBackZ + kWallFront) / 2 + 0.05f}});
  b.Quad({2 * kWallHalfWidth, kBackZ - kWallBack}, kIron,
         {.at = {0, kRoofHeight - 0.04f, (kBackZ + kWallBack) / 2}});
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 8; ++column) {
      const Vec2 at = (Vec2(column, row) + 0.5f) * kPlate + Vec2(-kWallHalfWidth, kWallBack);
      b.Quad(Vec2(kPlate - 0.06f), kDeck.Shaded((row + column) % 2 == 0 ? 1 : 0.92f),
             {.at = {at.x, kRoofHeight - 0.02f, at.y}});
    }
  }
}

void Door(MeshBuilder& b) {
  b.Box({kDoorSize.x + 0.4f, 0.08f, kDoorSize.y + 0.36f}, kIron);
  b.MirrorX([&] {
    for (int i = 0; i < 5; i += 2) {
      b.Quad({0.13f, 0.22f}, kAmber,
             {.at = {kDoorSize.x / 2 + 0.11f, 0.045f, 0.22f * static_cast<float>(i - 2)}});
    }
  });
}

// Heights count from the roof, as Bunker lifts the whole group. A crate is 0.36 high, so a centre
// at 0.18 stands it on the deck.
void Stores(MeshBuilder& b) {
  const auto crate = [&](Color color, const Placement& placement) {
    b.Group(placement, [&] { b.Box({0.62f, 0.36f, 0.42f}, color).Box({0.14f, 0.38f, 0.44f}, kAmber); });
  };
  crate(Color::Hex(0x5d7a4a), {.at = {2.5f, 0.18f, 2.45f}, .turn = {0, 12, 0}});
  crate(Color::Hex(0x6c8a55), {.at = {3.15f, 0.18f, 2.8f}, .turn = {0, -20, 0}});
  crate(kPaint, {.at = {-4.4f, 0.18f, 2.7f}, .turn = {0, 80, 0}});
  b.Group({.at = {-2.6f, 0.1f, 2.7f}}, [&] {
    b.Box({1, 0.2f, 0.6f}, kConcrete.Shaded(0.8f));
    for (const float z : {-0.16f, 0.0f, 0.16f}) b.Quad({0.8f, 0.08f}, kIron, {.at = {0, 0.105f, z}});
  });
}

void Tower(MeshBuilder& b) {
  b.Cone(0.95f, 0.75f, 1.7f, kConcrete, {.at = {0, 0.75f, 0}}, 6);
  b.Cylinder(0.77f, 0.1f, kLamp, {.at = {0, 1.55f, 0}}, 6);
  b.Cone(0.9f, 0.7f, 0.26f, kPaint, {.at = {0, 1.73f, 0}}, 6);
  b.Cylinder(0.45f, 0.1f, kIron, {.at = {0, 1.88f, 0}}, 6);
  b.Strut({0, 1.9f, 0}, {0, 2.7f, 0}, 0.05f, kIron).Sphere(0.08f, Glowing(kAmber), {.at = {0, 2.75f, 0}}, 4);
}

void Bunker(MeshBuilder& b) {
  Roof(b);
  b.Group({.at = kDoor}, [&] { Door(b); });
  b.Group({.at = kUp * kRoofHeight}, [&] { Stores(b); });
  // The amber disc ends 0.005 below the post and the narrower iron one 0.005 above it, so that a
  // rim of amber 0.07 wide shows round the iron.
  b.Cylinder(0.55f, 0.05f, kAmber, {.at = kCommandPost - kUp * 0.03f}, 10);
  b.Cylinder(0.48f, 0.06f, kIron, {.at = kCommandPost - kUp * 0.025f}, 10);
  b.MirrorX([&] {
    b.Group({.at = {kWallHalfWidth, 0, -0.1f}}, [&] { Tower(b); });
    b.TaperedBox({0.9f, 1.25f, kBackZ}, {0.5f, kBackZ}, {}, kConcrete,
                 {.at = {kWallHalfWidth, 0.52f, kBackZ / 2}});
  });
}

AnimatorGraph PulseGraph() {
  AnimatorGraph graph;
  // The wave's period is the loop's length, so the pulse closes without a jump.
  graph.State("Pulse",
              AnimationClip::Loop(2.4f).Value("", SetMeshOpacity, Curve::Wave(2.4f, 0.12f, 0, 0.88f)));
  return graph;
}

AnimatorGraph CommanderGraph() {
  // The root stands at the command post, so the run starts at this offset, in the door, and ends
  // at 0. It also starts 1.7 down and climbs to the roof within 0.4 seconds.
  const float fromDoor = kDoor.z - kCommandPost.z;
  AnimatorGraph graph;
  graph
      .State("Enter",
             CommanderClips::Run(kRunSeconds)
                 .Pose("", Channel::MoveZ, {{0, fromDoor}, {0.25f, fromDoor - 0.1f}, {kRunSeconds, 0}})
                 .Pose("", Channel::MoveY, {{0, -1.7f}, {0.4f, 0, Ease::Out}})
                 .Raise(kRunSeconds, "HasArrived"))
      .State("Idle", CommanderClips::Idle().Raise(3, "DoRandomChargeAnimation"))
      .State("Charge", CommanderClips::Charge());
  // "Enter" is left only by the trigger "inPlace": the end of the run does not by itself start
  // "Idle". "Charge" needs no trigger to return.
  graph.From("Enter", "Idle", When::Trigger("inPlace"), 0.1f)
      .From("Idle", "Charge", When::Trigger("charge"), 0.1f)
      .From("Charge", "Idle", When::Finished(), 0.2f);
  return graph;
}

}  // namespace

void BuildBunker(SceneObject& object) {
  object.Add<MeshRenderer>(MakeMesh(Bunker));
  BuildTurrets(object.AddChild("Turrets"));
}

void BuildDoorLight(SceneObject& root) {
  root.SetLocalPosition(kDoor + kUp * 0.06f);
  const Asset<Mesh> light = SharedMesh("Map/DoorLight", [](MeshBuilder& b) {
    b.Ring(0, 2.1f, kDoorGlow.WithAlpha(0.55f), kDoorGlow.WithAlpha(0), {}, 14);
    // The steps, brighter as they go down.
    for (int step = 0; step < 4; ++step) {
      const auto down = static_cast<float>(step);
      // The four steps, 0.25 apart, run from -0.375 to 0.375, within the door's depth of 1, and
      // their opacity climbs from 0.45 to 0.99.
      b.Quad({kDoorSize.x, 0.19f}, kDoorGlow.WithAlpha(0.45f + 0.18f * down),
             {.at = {0, 0, 0.25f * down - 0.375f}});
    }
  });
  root.Add<MeshRenderer>(light, Material::Translucent());
  root.Add<Animator>(Resources::Cached("Map/DoorLight", PulseGraph));
}

void BuildIngameCommander(SceneObject& root) {
  root.SetLocalPosition(kCommandPost);
  root.SetLocalEulerAngles({0, 180, 0});
  root.SetLocalScale(kCommanderScale);
  AddCommanderModel(root);

  auto& animator = root.Add<Animator>(Resources::Cached("Commander/Ingame", CommanderGraph));
  auto& commander = root.Add<IngameCommanderController>();
  animator.On("HasArrived").Subscribe(commander, &IngameCommanderController::HasArrived);
  animator.On("DoRandomChargeAnimation")
      .Subscribe(commander, &IngameCommanderController::DoRandomChargeAnimation);
}

}  // namespace Content
