/*
 * Sculpts the commander from simple solids, joins the parts into a tree and supplies the clips
 * that move them. Each part function works around its own joint, with +Z to the front, and
 * AddCommanderModel puts those joints in place. Clips address parts by their path below the
 * figure, so an animator belongs on the object the model was added to. The preview sets a figure
 * on a plinth, with a camera and a small graph for idling and saluting.
 */
#include "content/models/commander.h"

#include "content/models/parts.h"
#include "content/models/preview.h"

namespace Content {
namespace {

constexpr Color kArmour = Color::Hex(0x3f74d8);
constexpr Color kPlate = Color::Hex(0xdfe6f2);
constexpr Color kSuit = Color::Hex(0x39446a);
constexpr Color kGunmetal = Color::Hex(0x596380);
constexpr Color kAmber = Color::Hex(0xffb52e);
constexpr Color kCape = Color::Hex(0xe0862a);
constexpr Surface kVisor = Glowing(Color::Hex(0x8ff0ff));

// These paths repeat the names and nesting used in AddCommanderModel. Rename or move a part there
// and its path has to change here, or the clips no longer reach it.
constexpr const char* kHips = "Hips";
constexpr const char* kLeftLeg = "Hips/LeftLeg";
constexpr const char* kRightLeg = "Hips/RightLeg";
constexpr const char* kTorso = "Hips/Torso";
constexpr const char* kHead = "Hips/Torso/Head";
constexpr const char* kCloak = "Hips/Torso/Cape";
constexpr const char* kFreeArm = "Hips/Torso/FreeArm";
constexpr const char* kGunArm = "Hips/Torso/GunArm";

void Hips(MeshBuilder& b) {
  b.TaperedBox({0.36f, 0.2f, 0.26f}, {0.46f, 0.3f}, {}, kSuit);
  b.Box({0.5f, 0.09f, 0.35f}, kGunmetal, {.at = {0, 0.11f, 0}});
  b.Box({0.13f, 0.11f, 0.04f}, kAmber, {.at = {0, 0.11f, 0.18f}});
  b.TaperedBox({0.09f, 0.18f, 0.04f}, {0.17f, 0.05f}, {}, kPlate, {.at = {0, -0.04f, 0.16f}});
  b.MirrorX([&] { b.Box({0.1f, 0.15f, 0.16f}, kCape.Shaded(0.6f), {.at = {0.28f, 0.05f, 0.03f}}); });
}

// Hangs down from the hip joint at the origin, so turning the part swings the whole leg. The sole
// is centred at -0.8 and 0.04 thick, so it ends at -0.82.
void Leg(MeshBuilder& b) {
  b.Cone(0.1f, 0.13f, 0.4f, kSuit, {.at = {0, -0.18f, 0}}, 6);
  b.TaperedBox({0.17f, 0.24f, 0.1f}, {0.22f, 0.12f}, {}, kArmour, {.at = {0, -0.17f, 0.08f}});
  b.Sphere(0.105f, kPlate, {.at = {0, -0.38f, 0.08f}}, 6);
  b.TaperedBox({0.25f, 0.3f, 0.27f}, {0.2f, 0.21f}, {}, kArmour, {.at = {0, -0.57f, 0.01f}});
  b.TaperedBox({0.27f, 0.12f, 0.42f}, {0.23f, 0.3f}, {0, -0.05f}, kPlate, {.at = {0, -0.73f, 0.07f}});
  b.Box({0.28f, 0.04f, 0.43f}, kSuit, {.at = {0, -0.8f, 0.07f}});
}

void Torso(MeshBuilder& b) {
  b.Cone(0.19f, 0.23f, 0.2f, kSuit, {.at = {0, 0.07f, 0}, .scale = {1.1f, 1, 0.8f}});
  b.TaperedBox({0.46f, 0.26f, 0.33f}, {0.68f, 0.44f}, {0, 0.01f}, kArmour, {.at = {0, 0.26f, 0}});
  // Continues the chest without a seam: the box below ends at 0.26 + 0.13 = 0.39, where this one
  // starts (0.465 - 0.075), and its base of 0.68 by 0.44 equals the other's top.
  b.TaperedBox({0.68f, 0.15f, 0.44f}, {0.52f, 0.3f}, {0, -0.02f}, kArmour, {.at = {0, 0.465f, 0.01f}});
  b.TaperedBox({0.2f, 0.25f, 0.06f}, {0.42f, 0.08f}, {0, 0.055f}, kPlate, {.at = {0, 0.28f, 0.165f}});
  b.Cylinder(0.06f, 0.04f, kVisor, {.at = {0, 0.32f, 0.25f}, .turn = kAlongZ}, 6);
  b.Torus(0.17f, 0.13f, kCape, {.at = {0, 0.55f, 0}}, 8);
  b.MirrorX([&] {
    // The shoulder plates sit over the arm joints, which are also 0.42 from the middle, but belong
    // to the torso and stay still when an arm swings.
    b.Group({.at = {0.42f, 0.46f, 0}, .turn = {0, 0, -20}}, [&] {
      b.TaperedBox({0.3f, 0.16f, 0.36f}, {0.2f, 0.24f}, {-0.02f, 0}, kPlate, {.at = {0, 0.05f, 0}});
      b.Box({0.32f, 0.05f, 0.38f}, kAmber, {.at = {0, -0.05f, 0}});
    });
  });
  // Outside the mirrored block, so it stands on one side only.
  b.Strut({-0.2f, 0.4f, -0.2f}, {-0.27f, 1.05f, -0.24f}, 0.022f, kGunmetal);
  b.Sphere(0.03f, Glowing(kAmber), {.at = {-0.27f, 1.06f, -0.24f}}, 4);
}

void Head(MeshBuilder& b) {
  // Reaches down to 0.2 - 0.235 * 0.95, about -0.02, just below the neck joint, so no gap opens at
  // the collar when the head turns.
  b.Sphere(0.235f, kPlate, {.at = {0, 0.2f, 0}, .scale = {1, 0.95f, 1.05f}}, 10);
  b.TaperedBox({0.26f, 0.1f, 0.14f}, {0.36f, 0.17f}, {}, kVisor, {.at = {0, 0.19f, 0.165f}});
  b.TaperedBox({0.42f, 0.06f, 0.24f}, {0.32f, 0.16f}, {0, -0.03f}, kArmour, {.at = {0, 0.27f, 0.16f}});
  b.TaperedBox({0.14f, 0.13f, 0.14f}, {0.27f, 0.18f}, {}, kGunmetal, {.at = {0, 0.075f, 0.15f}});
  b.TaperedBox({0.07f, 0.12f, 0.4f}, {0.04f, 0.26f}, {0, -0.06f}, kAmber, {.at = {0, 0.41f, 0}});
  b.MirrorX([&] { b.Cylinder(0.085f, 0.07f, kArmour, {.at = {0.23f, 0.18f, 0}, .turn = kAlongX}); });
}

// Hangs from its top edge: the cloth is 1.0 high and centred at -0.5, so it spans 0 to -1 and a
// turn about X swings it from the shoulders. The top edge is shifted forward by 0.14, so the cape
// falls away from the back.
void Cape(MeshBuilder& b) {
  b.TaperedBox({0.78f, 1.0f, 0.04f}, {0.46f, 0.05f}, {0, 0.14f}, kCape, {.at = {0, -0.5f, -0.16f}});
  // Slightly wider and thicker than the cloth, so the hem shows on both faces.
  b.Box({0.79f, 0.07f, 0.05f}, kPlate, {.at = {0, -0.98f, -0.158f}});
}

// Bent at the elbow; gives the place of the hand.
Vec3 Arm(MeshBuilder& b, Vec3 forearm) {
  // The shoulder is the origin; the elbow is fixed, and only the direction and length of the
  // forearm vary.
  constexpr Vec3 kElbow{0, -0.3f, -0.02f};
  b.Strut({}, kElbow, 0.14f, kSuit);
  b.Sphere(0.1f, kGunmetal, {.at = kElbow}, 6);
  // Covers the forearm from 15 to 80 percent of its length, so the elbow and the hand stay visible
  // at its ends.
  b.Strut(kElbow + forearm * 0.15f, kElbow + forearm * 0.8f, 0.185f, kArmour);
  b.Sphere(0.1f, kSuit, {.at = kElbow + forearm}, 6);
  return kElbow + forearm;
}

void FreeArm(MeshBuilder& b) { Arm(b, {0, -0.28f, 0.14f}); }

void GunArm(MeshBuilder& b) {
  // The forearm points forward, which puts the hand at (0, -0.35, 0.28). The weapon is built
  // relative to that point and into the same mesh, so it follows every turn of the arm.
  const Vec3 hand = Arm(b, {0, -0.05f, 0.3f});
  // A negative turn about X raises the front, so the muzzle points 38 degrees upwards.
  b.Group({.at = hand + Vec3(0, 0.1f, 0.03f), .turn = {-38, 0, 0}}, [&] {
    b.Box({0.12f, 0.17f, 0.52f}, kGunmetal, {.at = {0, 0, 0.1f}});
    b.TaperedBox({0.14f, 0.08f, 0.44f}, {0.1f, 0.34f}, {}, kPlate, {.at = {0, 0.1f, 0.16f}});
    b.Box({0.13f, 0.035f, 0.26f}, kVisor, {.at = {0, 0.02f, 0.17f}});
    b.Box({0.08f, 0.2f, 0.11f}, kAmber, {.at = {0, -0.15f, 0.2f}, .turn = {-12, 0, 0}});
    b.Cylinder(0.04f, 0.26f, kSuit, {.at = {0, 0.02f, 0.48f}, .turn = kAlongZ}, 6);
    b.Cylinder(0.06f, 0.09f, kGunmetal, {.at = {0, 0.02f, 0.62f}, .turn = kAlongZ}, 6);
  });
}

void Plinth(MeshBuilder& b) {
  b.Cone(0.86f, 0.8f, 0.1f, kSuit, {.at = {0, -0.1f, 0}}, 16);
  // Centred at -0.03 and 0.06 high, so its top lies at 0, the height of the figure's soles.
  b.Cone(0.74f, 0.7f, 0.06f, kGunmetal, {.at = {0, -0.03f, 0}}, 16);
  // Lies 0.005 above the lower step, whose top is at -0.05, so the two surfaces do not coincide
  // and flicker.
  b.Ring(0.74f, 0.78f, kVisor, kVisor, {.at = {0, -0.045f, 0}}, 16);
}

// Out to `value` and, after a pause, back.
Curve Gesture(float seconds, float value) {
  // With 1.3 seconds and -138, the turn reaches -138 at 0.325, going a little past it first, holds
  // until 0.91 and is back at 0 at 1.3. Starting and ending at 0 lets a clip join the rest pose.
  return {
      {0, 0}, {seconds * 0.25f, value, Ease::Overshoot}, {seconds * 0.7f, value}, {seconds, 0, Ease::Smooth}};
}

AnimatorGraph PreviewGraph() {
  AnimatorGraph graph;
  graph.State("Idle", CommanderClips::Idle()).State("Tap", CommanderClips::Salute());
  // Tap is entered from Idle alone and left only when the salute has finished, so another tap does
  // not cut it short.
  graph.From("Idle", "Tap", When::Trigger("tap"), 0.1f).From("Tap", "Idle", When::Finished(), 0.2f);
  return graph;
}

}  // namespace

void AddCommanderModel(SceneObject& figure) {
  const auto add = [](SceneObject& parent, const char* name, const Sculpt& shape,
                      const Placement& placement) -> SceneObject& {
    // The mesh is shared under the part's name, so a name must stand for one shape. The legs use
    // the same sculpt under two names.
    return AddPart(parent, name, SharedMesh(fmt::format("Commander/{}", name), shape), placement).object();
  };
  // The hip joint at -0.04 and the leg's length of 0.82 bring the soles to 0.86 - 0.04 - 0.82 = 0,
  // apart from the legs' slight tilt.
  SceneObject& hips = add(figure, "Hips", Hips, {.at = {0, 0.86f, 0}});
  add(hips, "LeftLeg", Leg, {.at = {-0.15f, -0.04f, 0}, .turn = {0, -12, -5}});
  add(hips, "RightLeg", Leg, {.at = {0.15f, -0.04f, 0}, .turn = {0, 12, 5}});
  SceneObject& torso = add(hips, "Torso", Torso, {.at = {0, 0.14f, 0}});
  add(torso, "Head", Head, {.at = {0, 0.56f, 0.01f}});
  add(torso, "Cape", Cape, {.at = {0, 0.52f, -0.19f}});
  // The turns about Z have opposite signs on the two sides, so both arms lean away from the body.
  add(torso, "FreeArm", FreeArm, {.at = {-0.42f, 0.42f, 0}, .turn = {0, 0, -12}});
  add(torso, "GunArm", GunArm, {.at = {0.42f, 0.42f, 0}, .turn = {0, 22, 8}});
}

// Each wave is given the clip's own length, so the loop's end meets its beginning. The differing
// phases keep the parts from moving in unison.
AnimationClip CommanderClips::Idle() {
  constexpr float kSeconds = 3.2f;
  return AnimationClip::Loop(kSeconds)
      .Pose(kTorso, Channel::MoveY, Curve::Wave(kSeconds, 0.014f))
      .Pose(kTorso, Channel::TurnY, Curve::Wave(kSeconds, 3, 0.2f))
      .Pose(kHead, Channel::TurnY, Curve::Wave(kSeconds, 11, 0.1f))
      .Pose(kCloak, Channel::TurnX, Curve::Wave(kSeconds, 4, 0.4f, 5))
      .Pose(kFreeArm, Channel::TurnX, Curve::Wave(kSeconds, 4, 0.5f))
      .Pose(kGunArm, Channel::TurnX, Curve::Wave(kSeconds, 3));
}

AnimationClip CommanderClips::Salute() {
  constexpr float kSeconds = 1.3f;
  // The hop moves the hips, and everything else goes along as their children. It lands at 0.3,
  // just before the raised arm gets to its place at 0.325.
  return AnimationClip::Once(kSeconds)
      .Pose(kHips, Channel::MoveY, {{0, 0}, {0.15f, 0.07f, Ease::Out}, {0.3f, 0, Ease::In}})
      .Pose(kTorso, Channel::TurnX, Gesture(kSeconds, -6))
      .Pose(kHead, Channel::TurnX, Gesture(kSeconds, -7))
      .Pose(kCloak, Channel::TurnX, Gesture(kSeconds, 18))
      .Pose(kFreeArm, Channel::TurnX, Gesture(kSeconds, -138))
      .Pose(kFreeArm, Channel::TurnY, Gesture(kSeconds, 8));
}

// Six strides in the given time, with the legs opposed. The gun arm is left out, so it keeps its
// pose relative to the torso.
AnimationClip CommanderClips::Run(float seconds) {
  constexpr int kSteps = 6;
  const auto swing = [&](float even, float odd) {
    std::vector<Curve::Key> keys{{0, 0}};
    for (int step = 1; step <= kSteps; ++step) {
      // The last step is tested first, since 6 is even and would otherwise end off the rest pose.
      // For swing(40, -40) over 1.2 seconds the keys are 0, -40, 40, -40, 40, -40, 0, one every
      // 0.2.
      const float value = step == kSteps ? 0 : step % 2 == 0 ? even : odd;
      keys.push_back({seconds * static_cast<float>(step) / kSteps, value, Ease::Smooth});
    }
    return Curve(std::move(keys));
  };
  return AnimationClip::Once(seconds)
      .Pose(kLeftLeg, Channel::TurnX, swing(40, -40))
      .Pose(kRightLeg, Channel::TurnX, swing(-40, 40))
      .Pose(kFreeArm, Channel::TurnX, swing(-45, 35))
      .Pose(kTorso, Channel::TurnX, swing(10, 12))
      .Pose(kCloak, Channel::TurnX, swing(28, 40));
}

AnimationClip CommanderClips::Charge() {
  constexpr float kSeconds = 1.5f;
  // The jump lands at 0.4, right after the gestures reach their full turn at 0.375; the arms then
  // stay raised until 1.05.
  return AnimationClip::Once(kSeconds)
      .Pose(kHips, Channel::MoveY, {{0, 0}, {0.2f, 0.22f, Ease::Out}, {0.4f, 0, Ease::In}})
      .Pose(kTorso, Channel::TurnY, Gesture(kSeconds, 20))
      .Pose(kCloak, Channel::TurnX, Gesture(kSeconds, 32))
      .Pose(kGunArm, Channel::TurnX, Gesture(kSeconds, -85))
      .Pose(kFreeArm, Channel::TurnX, Gesture(kSeconds, -90));
}

CommanderPreview AddCommanderPreview(SceneObject& parent) {
  SceneObject& studio = parent.AddChild("CommanderStudio");
  AddPart(studio, "Plinth", SharedMesh("Commander/Plinth", Plinth));
  SceneObject& figure = studio.AddChild("Commander");
  // The half turn is on the figure, above the parts that the clips move, so no clip overrides it
  // and the plinth is unaffected.
  figure.SetLocalEulerAngles({0, 180, 0});
  AddCommanderModel(figure);
  // Placed on the figure because the clips' paths begin at its child, the hips.
  auto& animator = figure.Add<Animator>(Resources::Cached("Commander/Preview", PreviewGraph), TimeBase::Real);
  return {AddPreviewCamera(studio, 9, 0.15f), figure, animator};
}

}  // namespace Content
