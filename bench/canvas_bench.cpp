// What the interface costs a frame: a long inventory at rest and scrolling, and a battle's damage numbers.

#include <benchmark/benchmark.h>

#include "engine/canvas.h"
#include "engine/core.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/storage/files.h"

namespace {

// Three cases each make a World first and then a tree of boxes under one canvas, since the objects
// are created without being handed a world. Building stays outside the timed loop, which advances
// that world by a fixed 0.01 a frame. The idle case passes no callback to Step and so fills no
// draw list. The other two change positions before each step and fill one CanvasDrawList, kept
// across iterations, from the callback.
constexpr float kFrame = 0.01f;

SceneObject& AddBox(SceneObject& parent, Vec2 size, Vec2 position = {}) {
  SceneObject& box = parent.AddChild("Box");
  RectOf(box).SetSizeDelta(size);
  RectOf(box).SetAnchoredPosition(position);
  return box;
}

SceneObject& AddCanvas() {
  SceneObject& root = SceneObject::Create("Canvas");
  root.Add<Canvas>();
  root.Add<CanvasScaler>();
  root.Add<GraphicRaycaster>();
  root.Add<EventSystem>();
  return root;
}

// Twenty objects: a card, a picture, two labels on pills, a row of stars, and a few that are hidden.
void AddIcon(SceneObject& grid, int number) {
  // The count is 1 icon, 1 card, 1 picture, 2 pills with 2 labels, 1 row with 6 stars and 6 hidden
  // shapes, so a thousand icons make 20,000 objects.
  const ShapeStyle card{
      Color::Hex(0x405080), Color::Hex(0x203050), 24, 4, Color::White(), {}, Color::Black(), 8};
  SceneObject& icon = AddBox(grid, {});
  icon.Add<Graphic>();
  AddBox(icon, {180, 180}).Add<Shape>(card);
  AddBox(icon, {140, 140}).Add<Image>(Sprite::Load("Icons/Currency/Gold"));
  for (const float y : {-70.0f, 70.0f}) {
    SceneObject& pill = AddBox(icon, {120, 40}, {0, y});
    pill.Add<Shape>(ShapeStyle{.top = Color::Black(), .radius = 20});
    AddBox(pill, {120, 40}).Add<Text>(fmt::format("x{}", number), 30).outlineWidth = 0.07f;
  }
  SceneObject& stars = AddBox(icon, {180, 30}, {0, -30});
  stars.Add<StackLayout>(Axis::Horizontal);
  for (int i = 0; i < 6; ++i) AddBox(stars, {28, 28}).Add<Image>(Sprite::Load("Icons/Currency/Stars"));
  // A zero x scale flattens these six to no width while they stay active, so they still count in
  // the frame's work.
  for (int i = 0; i < 6; ++i) AddBox(icon, {180, 180}).Add<Shape>(card).object().SetLocalScale({0, 1, 1});
}

ScrollView& AddInventory(int icons) {
  auto& view = AddBox(AddCanvas(), {1040, 1600}).Add<ScrollView>();
  SceneObject& grid = AddBox(view.object(), {1040, 0});
  // The grid starts with no height and fits it to its rows: five cells and four gaps take 980 of
  // the 1040 width, and a sixth would need 1180.
  grid.Add<GridLayout>(Vec2(180, 180), Vec2(20, 20)).fitHeight = true;
  for (int i = 0; i < icons; ++i) AddIcon(grid, i);
  view.content = RectOf(grid);
  view.SetNormalizedPosition({0, 1});
  return view;
}

void IdleMenuWithoutDrawing(benchmark::State& state) {
  World world({.dataFolder = DataFolderBesideProgram()});
  AddInventory(static_cast<int>(state.range(0)));
  for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(IdleMenuWithoutDrawing)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

void ScrollingAThousandIcons(benchmark::State& state) {
  World world({.dataFolder = DataFolderBesideProgram()});
  ScrollView& view = AddInventory(1000);
  CanvasDrawList list;
  float position = 0;
  for (auto _ : state) {
    // Moving every frame keeps the canvas from coming to rest; a full pass takes about a thousand
    // frames, then wraps to 0.
    position = Repeat(position + 0.001f, 1);
    view.SetNormalizedPosition({0, position});
    world.Step(kFrame, [&] { FillCanvasDrawList(list); });
  }
  state.counters["triangles"] = double(list.indices.size() / 3);
}
BENCHMARK(ScrollingAThousandIcons)->Unit(benchmark::kMicrosecond);

void AHundredDamageNumbers(benchmark::State& state) {
  World world({.dataFolder = DataFolderBesideProgram()});
  SceneObject& root = AddCanvas();
  // The labels run from "0" to "3663", so they vary from one to four digits.
  for (int i = 0; i < 100; ++i)
    AddBox(root, {200, 60}).Add<Text>(std::to_string(i * 37), 36).outlineWidth = 0.08f;
  CanvasDrawList list;
  for (auto _ : state) {
    // The moves are timed along with the step.
    for (SceneObject* number : root.children())
      number->SetLocalPosition(Random::Shared().InsideUnitSphere() * 400.0f);
    world.Step(kFrame, [&] { FillCanvasDrawList(list); });
  }
}
BENCHMARK(AHundredDamageNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
