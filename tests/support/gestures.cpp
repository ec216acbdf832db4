/*
 * Feeds touches and keys to Input and steps the current world by 0.01 s after each change, so that
 * the game sees every one in a frame of its own. Every tap ends in Drag, whether it starts from a
 * point, an object or a text.
 */
#include "support/gestures.h"

#include <gtest/gtest.h>

#include "engine/canvas/inspection.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {

constexpr int kFinger = 0;
constexpr float kFrameSeconds = 0.01f;

void RunFrame() { World::Current().Step(kFrameSeconds); }

}  // namespace

Vec2 ScreenCenterOf(SceneObject& object) {
  Canvas::ForceUpdateLayout();
  const auto* rect = object.Get<RectTransform>();
  // Without a rectangle, the object's position itself is taken as the point.
  return rect ? rect->ScreenRect().center() : Vec2(object.position());
}

void Tap(Vec2 point) { Drag(point, point, 0); }

void Tap(SceneObject& object) { Tap(ScreenCenterOf(object)); }

void TapText(std::string_view text) {
  const std::vector<VisibleText> texts = VisibleTexts();
  // Drawing order puts the topmost text last, hence the search from the back. An exact match lower
  // down still beats a partial one above it.
  auto found = std::ranges::find(texts.rbegin(), texts.rend(), text, &VisibleText::text);
  if (found == texts.rend()) {
    found = std::find_if(texts.rbegin(), texts.rend(),
                         [&](auto& shown) { return shown.text.find(text) != text.npos; });
  }
  // ASSERT_TRUE leaves only this function; the calling test runs on.
  ASSERT_TRUE(found != texts.rend()) << "No \"" << text << "\" among "
                                     << testing::PrintToString(ShownTexts());
  Tap(found->bounds.center());
}

void Drag(Vec2 from, Vec2 to, int frames, int rest) {
  Canvas::ForceUpdateLayout();
  Input::FingerDown(kFinger, from);
  RunFrame();
  for (int frame = 1; frame <= frames + rest; ++frame) {
    // A drag of 0 frames with a rest would divide by zero without the max.
    Input::FingerMove(kFinger, Lerp(from, to, float(frame) / float(std::max(frames, 1))));
    RunFrame();
  }
  Input::FingerUp(kFinger, to);
  RunFrame();
}

void PressBack() {
  Input::PressKey(Key::Escape);
  RunFrame();
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (VisibleText& visible : VisibleTexts()) texts.push_back(std::move(visible.text));
  return texts;
}

SceneObject& AddTestCanvas(int sortingOrder) {
  // Canvases added later share the first one's event system.
  if (!EventSystem::Current()) SceneObject::Create("EventSystem").Add<EventSystem>();
  SceneObject& root = SceneObject::Create("Canvas");
  root.Add<Canvas>(sortingOrder);
  root.Add<CanvasScaler>();
  root.Add<GraphicRaycaster>();
  return root;
}
