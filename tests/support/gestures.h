// A player's finger and back key, for tests. Each goes through Input and the real hit test, and runs the few
// frames that it takes. Points are in pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "engine/core/scene_object.h"

// The middle of the object's rectangle on the screen, after layout.
Vec2 ScreenCenterOf(SceneObject& object);

void Tap(Vec2 point);
void Tap(SceneObject& object);
// Taps the topmost visible text that equals `text`, or else that contains it; the test fails when there is
// none.
void TapText(std::string_view text);
// Moves over that many frames and lets go at once, so a short drag is a fling; `rest` frames of holding still
// before that prevent one.
void Drag(Vec2 from, Vec2 to, int frames = 10, int rest = 0);
void PressBack();

// The visible texts without their markup, in drawing order.
std::vector<std::string> ShownTexts();

// A new, full-screen root canvas that takes taps, scaled like the game's: two units a pixel at 540 by 960.
SceneObject& AddTestCanvas(int sortingOrder = 0);
