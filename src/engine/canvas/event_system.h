// Turns fingers into pointer events on the objects under them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

inline namespace Engine {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;  // in pixels from the bottom left
  Vec2 delta;
  Vec2 pressPosition;
  bool dragging = false;  // it has moved beyond the drag threshold since the press
};

// For components. A press goes to the nearest object at or above the hit graphic that has an enabled handler,
// and its release to that same object; a click follows when the pointer is still over it and was no drag.
// Enter and exit go to that nearest object too, for a pressed finger and for the hovering mouse.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// For components. Drags and the wheel go to the nearest one at or above the hit graphic, whoever took the
// press.
class DragHandler {
 public:
  virtual void OnDragPrepare(const PointerEvent&) {}  // at the press
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

// Pointer events flow while an event system is enabled; switching it off drops the presses in progress.
class EventSystem final : public Component {
 public:
  // The first enabled one; null when there is none.
  static EventSystem* Current();

  // The objects that a press at a screen point would send its pointer events and its drags to.
  struct Receivers {
    SceneObject* pointer = nullptr;
    SceneObject* drag = nullptr;
  };
  static Receivers ReceiversAt(Vec2 screenPoint);

  // The objects whose graphics lie under a screen point, topmost first. Works with no event system enabled.
  static std::vector<SceneObject*> Raycast(Vec2 screenPoint);

  int pixelDragThreshold = 10;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
