/*
 * Builds a fixed scene in two layers. BuildStage sets up the world part, with camera, ground,
 * model, trail and particles; BuildShowcase then lays a canvas over it with text, a preview, a
 * list and a button. AddModel and AddCamera work within the object they are given, so the stage
 * and the small preview share them. Tests click and sample at fixed points, so a change of place,
 * size or colour here may need one there.
 */
#include "showcase.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace {

void AddModel(SceneObject& object) {
  constexpr Color kRed = Color::Hex(0xd03020);
  MeshBuilder b;
  b.TaperedBox({1.6f, 1, 2}, {1.2f, 1.2f}, {}, kRed).Sphere(0.5f, kRed, {.at = {0, 0.7f, 0}});
  b.MirrorX([&] { b.Box({0.4f, 0.5f, 2.2f}, {Color::Hex(0x808890), 0, 1}, {.at = {1, -0.3f, 0}}); });
  object.Add<MeshRenderer>(MakeAsset(b.Build())).properties.treadSpeed = 1;

  AnimatorGraph graph;
  // A full turn in 2 s. The last key, 360 degrees, is the same pose as the first, so the loop
  // shows no jump.
  graph.State("Turn", AnimationClip::Loop(2).Pose("", Channel::TurnY, {{0, 0}, {2, 360}}));
  object.Add<Animator>(MakeAsset(std::move(graph)));
}

Camera& AddCamera(SceneObject& object, float distance) {
  // (0, 0.6, -0.8) has length 1, so the factor is the true distance: 12 puts the camera at (0,
  // 7.2, -9.6).
  object.SetLocalPosition(Vec3(0, 0.6f, -0.8f) * distance);
  // Looks back at the parent's origin. Place and turn are both local, so this holds under any
  // parent.
  object.SetLocalRotation(LookRotation(-object.localPosition()));
  return object.Add<Camera>();
}

void BuildStage() {
  AddCamera(SceneObject::Create("Camera"), 12).lighting.hazeColor = Color::Black();
  SceneObject::Create("Ground").Add<MeshRenderer>(
      MakeAsset(MeshBuilder().Quad({60, 60}, Color::Hex(0x306030), {.at = {0, -0.6f, 0}}).Build()));

  SceneObject& model = SceneObject::Create("Model");
  AddModel(model);
  SceneObject& comet = model.AddChild("Comet");
  // As a child of the turning model, the comet runs round it in a circle of radius 2.6 and so has
  // a path for its trail to show.
  comet.SetLocalPosition({0, 0, 2.6f});
  auto& trail = comet.Add<TrailRenderer>();
  trail.time = 1;
  trail.startWidth = 0.5f;

  // One fountain for each look up to Bolt, a unit apart from x = -3.5, with additive and alpha
  // blending in turn. A look added after Bolt would be left out.
  for (int look = 0; look <= static_cast<int>(ParticleEffect::Look::Bolt); ++look) {
    SceneObject& fountain = SceneObject::Create("Fountain");
    fountain.SetPosition({static_cast<float>(look) - 3.5f, 0, 3.5f});
    fountain.Add<ParticleSystem>(MakeAsset(ParticleEffect{.look = static_cast<ParticleEffect::Look>(look),
                                                          .blend = look % 2 ? Blend::Alpha : Blend::Additive,
                                                          .loop = true,
                                                          .rate = 3,
                                                          .shape = ParticleEffect::Shape::Fountain,
                                                          .lifetime = 1,
                                                          .speed = 2,
                                                          .size = 0.9f}));
  }
}

// Positions are in canvas units with y upwards: 760 is near the top of the screen and -820 near
// the bottom.
SceneObject& AddBox(SceneObject& parent, Vec2 position, Vec2 size) {
  SceneObject& box = parent.AddChild("Box");
  RectOf(box).SetAnchoredPosition(position);
  RectOf(box).SetSizeDelta(size);
  return box;
}

void AddPreview(SceneObject& box) {
  SceneObject& subject = box.AddChild("Subject");
  AddModel(subject.AddChild("Model"));
  Camera& camera = AddCamera(subject.AddChild("Camera"), 3.5f);
  camera.subject = subject;
  // A clear background lets the stage show through around the model, which a test looks for in the
  // preview's corner.
  camera.backgroundColor = Color::Clear();
  camera.targetTexture = std::make_shared<RenderTexture>(128, 128);
  // The camera and the image share one texture: the first draws into it and the second shows it.
  box.Add<RawImage>().texture = camera.targetTexture;
}

void AddList(SceneObject& box) {
  SceneObject& content = AddBox(box, {}, {700, 0});
  // Anchor and pivot both sit at the top, so the content keeps its upper edge in place and grows
  // downwards from height 0.
  RectOf(content).SetAnchors(Anchor::kTop, Anchor::kTop);
  RectOf(content).SetPivot(Anchor::kTop);
  content.Add<StackLayout>(Axis::Vertical, 12).fitHeight = true;
  // Ten rows of 90 come to at least 900 units against the 360 of the box, so there is something to
  // clip and to scroll.
  for (int i = 1; i <= 10; ++i) {
    SceneObject& row = AddBox(content, {}, {700, 90});
    row.Add<Shape>(ShapeStyle{.top = Color::Hex(0x1c2748), .radius = 20});
    AddBox(row, {}, {700, 90}).Add<Text>(fmt::format("Row {}", i), 44);
  }
  box.Add<ScrollView>().content = RectOf(content);
}

}  // namespace

// The button belongs to the scene, so the reference is good only as long as its object lives.
Button& BuildShowcase() {
  BuildStage();

  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<Canvas>();
  canvas.Add<CanvasScaler>();
  canvas.Add<GraphicRaycaster>();
  canvas.Add<EventSystem>();
  AddBox(canvas, {-160, 760}, {640, 300})
      .Add<Text>("<b>Rich</b> text in <color=#ffb020>amber</color>, <size=140%>large</size> and wrapped", 60)
      .outlineWidth = 0.08f;
  AddPreview(AddBox(canvas, {340, 760}, {300, 300}));
  AddList(AddBox(canvas, {0, -500}, {700, 360}));

  SceneObject& button = AddBox(canvas, {0, -820}, {700, 160});
  button.Add<Shape>(ShapeStyle{.top = Color::Blue(), .radius = 40}).raycastTarget = true;
  AddBox(button, {}, {300, 160}).Add<Text>("Press", 64);
  return button.Add<Button>();
}
