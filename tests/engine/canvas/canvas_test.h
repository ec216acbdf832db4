// A world with a canvas of 1080 by 1920 units on a screen of 540 by 960 pixels.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "support/gestures.h"
#include "support/world_test.h"

class CanvasTest : public WorldTest {
 protected:
  // In the middle of its parent.
  static SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size, Vec2 position = {}) {
    SceneObject& box = parent.AddChild(std::move(name));
    RectOf(box).SetSizeDelta(size);
    RectOf(box).SetAnchoredPosition(position);
    return box;
  }

  static SceneObject& AddStretched(SceneObject& parent, std::string name) {
    SceneObject& box = AddBox(parent, std::move(name), {0, 0});
    RectOf(box).SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
    return box;
  }

  static constexpr Vec2 kMiddle{270, 480};

  SceneObject& root = AddTestCanvas();
};
