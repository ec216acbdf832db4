// What a player could read and tap on the screen now, for tests and tools that play the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/math.h"

inline namespace Engine {

struct VisibleText {
  std::string text;  // without markup
  Rect bounds;       // in pixels from the bottom left, after clipping
  SceneObject* object = nullptr;
  bool overflows = false;  // it does not fit its rectangle
};

// In drawing order. Texts that are empty, faded out, scaled to nothing, clipped away, off the screen or
// behind an opaque graphic that covers the screen are left out.
std::vector<VisibleText> VisibleTexts();

struct LiveControl {
  SceneObject* object = nullptr;
  Rect bounds;
};

// The objects with a pointer or drag handler that a press at the middle of their visible part would reach.
std::vector<LiveControl> LiveControls();

}  // namespace Engine
