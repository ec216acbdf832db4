// Follows every finger from press to release and tells quick swipes from other gestures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/input/input.h"
#include "foundation/helpers/singleton.h"

namespace Ostrel {

struct TouchHandle {
  enum class State { BEGAN = 0, MOVED = 1, ENDED = 2 };

  Vec2 prevPosition;  // of the mouse only
  Vec2 fingerDownPos;
  LocalTime fingerDownTime;
  Vec2 fingerUpPos;
  Vec2 deltaPosition;
  LocalTime fingerUpTime;
  int fingerID = 0;
  Vec2 swipeDirection;
  bool overUIElement = false;
  std::string overUIElementName;
  State state = State::BEGAN;
};

// Where the tracker publishes this frame's swipe, for gameplay code to read.
class VirtualInputManager final : public Singleton<VirtualInputManager> {
 public:
  Vec2 SwipePosition;
  Vec2 SwipeDirection;
  bool SwipeLeft = false;
  bool SwipeRight = false;
};

// A swipe is named after the side it comes from: a finger that moves left swipes right.
class TouchInput final : public Singleton<TouchInput> {
 public:
  // A finger that has been lifted no longer has its id, which the next one may get.
  TouchHandle* GetTouchWithID(int ID) const;
  bool IsTouchOverUIElement(TouchHandle* handle) const;
  void CheckDidSwipe(int fingerID);
  bool AnyFingerSwiping() const;

  float swipeThreshold = 50;  // in pixels
  float _timeThreshold = 0.3f;
  bool SwipeLeft = false;
  bool SwipeRight = false;
  bool SwipeUp = false;
  bool SwipeDown = false;
  std::vector<std::unique_ptr<TouchHandle>> touches;
  Vec2 swipeDelta;
  Vec2 swipeDirection;

 protected:
  void OnFrame() override { UpdateTouches(); }

 private:
  void UpdateTouches();
  void TrackMouse(const MouseState& mouse);
  void TrackFinger(const Touch& touch);
  void Publish();
  void Press(int fingerID, Vec2 position);
  void Release(TouchHandle& handle, Vec2 position);
  void Forget(const TouchHandle* handle);
  Routine RemoveTouch(const TouchHandle* handle);
};

}  // namespace Ostrel
