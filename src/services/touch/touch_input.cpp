/*
 * Turns raw fingers, or the mouse when there are none, into tracked handles and publishes each
 * frame's swipe. A press adds a handle, moves update it, and a release measures the whole gesture
 * in CheckDidSwipe, which sets the swipe flags. UpdateTouches feeds in the input first and calls
 * Publish last, because Publish clears those flags.
 */
#include "services/touch/touch_input.h"

#include "engine/canvas/event_system.h"

namespace Ostrel {
namespace {

constexpr int kMouseFinger = 1;
// From pixels to the units of swipeDelta.
constexpr float kMouseAxisScale = 0.1f;
constexpr float kTouchScale = 0.01f;

}  // namespace

TouchHandle* TouchInput::GetTouchWithID(int ID) const {
  for (const auto& handle : touches) {
    if (handle->fingerID == ID && handle->state != TouchHandle::State::ENDED) return handle.get();
  }
  return nullptr;
}

bool TouchInput::IsTouchOverUIElement(TouchHandle* handle) const {
  if (!handle) return false;
  // Tests the place where the finger went down, so the answer does not follow a finger dragged
  // onto or off an element. The name of an earlier hit stays when nothing is hit.
  const auto hits = EventSystem::Raycast(handle->fingerDownPos);
  if (!hits.empty()) handle->overUIElementName = hits.front()->name;
  return !hits.empty();
}

bool TouchInput::AnyFingerSwiping() const {
  return std::ranges::find(touches, TouchHandle::State::MOVED, &TouchHandle::state) != touches.end();
}

void TouchInput::CheckDidSwipe(int fingerID) {
  const TouchHandle* handle = GetTouchWithID(fingerID);
  if (!handle || handle->fingerUpTime - handle->fingerDownTime > std::chrono::duration<float>(_timeThreshold))
    return;

  // With the threshold of 50, a finger that goes from x 300 to 200 gives back.x = 100 and sets
  // SwipeRight. The axes are tested apart, so a diagonal can set two flags.
  const Vec2 back = handle->fingerDownPos - handle->fingerUpPos;
  if (std::abs(back.x) > swipeThreshold) (back.x > 0 ? SwipeRight : SwipeLeft) = true;
  if (std::abs(back.y) > swipeThreshold) (back.y > 0 ? SwipeUp : SwipeDown) = true;
}

void TouchInput::UpdateTouches() {
  if (Input::Touches().empty()) TrackMouse(Input::Mouse());
  for (const Touch& touch : Input::Touches()) TrackFinger(touch);
  Publish();
}

void TouchInput::TrackMouse(const MouseState& mouse) {
  if (mouse.pressed) return Press(kMouseFinger, mouse.position);
  TouchHandle* handle = GetTouchWithID(kMouseFinger);
  if (!handle) return;

  if (mouse.released) {
    Release(*handle, mouse.position);
    Forget(handle);
  } else if (mouse.held) {
    swipeDirection = Normalized(mouse.position - handle->prevPosition);
    // Once set, MOVED lasts until the release, even if the mouse returns to where it was pressed.
    if (Distance(mouse.position, handle->fingerDownPos) > swipeThreshold)
      handle->state = TouchHandle::State::MOVED;
    swipeDelta = mouse.delta * kMouseAxisScale;
    handle->prevPosition = mouse.position;
  }
}

void TouchInput::TrackFinger(const Touch& touch) {
  if (touch.phase == Touch::Phase::Began) return Press(touch.fingerId, touch.position);
  TouchHandle* handle = GetTouchWithID(touch.fingerId);
  if (!handle || touch.phase == Touch::Phase::Stationary) return;

  if (touch.phase == Touch::Phase::Moved) {
    handle->overUIElement = IsTouchOverUIElement(handle);
    handle->state = TouchHandle::State::MOVED;
    handle->deltaPosition = touch.deltaPosition;
    swipeDirection = handle->swipeDirection = Normalized(touch.deltaPosition);
    swipeDelta = touch.deltaPosition * kTouchScale;
  } else {
    Release(*handle, touch.position);
    // Set only after Release: GetTouchWithID skips ended handles, so CheckDidSwipe would find
    // none.
    handle->state = TouchHandle::State::ENDED;
    StartRoutine(RemoveTouch(handle));
  }
}

void TouchInput::Press(int fingerID, Vec2 position) {
  // Each handle has its own allocation, so the pointer that RemoveTouch holds across its wait
  // survives growth of the vector.
  TouchHandle& handle = *touches.emplace_back(std::make_unique<TouchHandle>());
  handle.fingerID = fingerID;
  handle.prevPosition = handle.fingerDownPos = position;
  handle.fingerDownTime = WallClock::LocalNow();
  handle.overUIElement = IsTouchOverUIElement(&handle);
}

void TouchInput::Release(TouchHandle& handle, Vec2 position) {
  handle.fingerUpPos = position;
  handle.fingerUpTime = WallClock::LocalNow();
  CheckDidSwipe(handle.fingerID);
}

void TouchInput::Forget(const TouchHandle* handle) {
  std::erase_if(touches, [&](const auto& tracked) { return tracked.get() == handle; });
}

Routine TouchInput::RemoveTouch(const TouchHandle* handle) {
  co_await NextFixedStep();
  Forget(handle);
}

void TouchInput::Publish() {
  auto& manager = VirtualInputManager::Instance();
  // swipeDelta and swipeDirection keep their last values, so zeros are published instead when no
  // handle is in the MOVED state.
  const bool swiping = AnyFingerSwiping();
  manager.SwipePosition = swiping ? swipeDelta : Vec2();
  manager.SwipeDirection = swiping ? swipeDirection : Vec2();
  manager.SwipeLeft = SwipeLeft;
  manager.SwipeRight = SwipeRight;
  SwipeLeft = SwipeRight = SwipeUp = SwipeDown = false;
}

}  // namespace Ostrel
