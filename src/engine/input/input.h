// Fingers and keys as they stand in this frame. On the desktop the mouse's left button is a finger.
#pragma once

#include <span>

#include "engine/core/ref.h"
#include "engine/math/math.h"

inline namespace Engine {

enum class Key { Escape, Menu };  // Escape is the back key

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  int fingerId = 0;
  Phase phase = Phase::Began;
  Vec2 position;  // in pixels from the bottom left
  Vec2 deltaPosition;
};

struct MouseState {
  Vec2 position;
  Vec2 delta;
  float wheel = 0;       // notches in this frame, positive away from the user
  bool pressed = false;  // the left button went down in this frame
  bool held = false;
  bool released = false;
};

namespace Input {

std::span<const Touch> Touches();
const MouseState& Mouse();
bool KeyWentDown(Key key);

// While anything that has asked for it lives, the game sees no keys and no raw touches, as under a system
// dialog; pointer events still reach the topmost canvas.
void CaptureFor(const Tracked& owner);

// The same whether or not the input is captured: what pointer events are made from.
std::span<const Touch> UncapturedTouches();
// Null until a mouse has been moved.
const MouseState* UncapturedMouse();

// What a host or a test feeds in. It shows from the next frame on, and a finger goes through at most one of
// beginning and ending a frame, so that even the quickest tap is seen.
void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId, Vec2 position);
void CancelFingers();
void PressKey(Key key);
// The mouse alone: a host that wants it to be a finger reports that as well.
void MouseMove(Vec2 position);
void MouseButton(bool down);
void MouseWheel(float notches);

}  // namespace Input

}  // namespace Engine
