/*
 * Turns touches and mouse movement into handler calls during the input phase. A press looks up its
 * receivers once and keeps them until the release, while each later move looks again only to learn
 * what the pointer is over. The mouse adds hovering and the wheel; presses come from touches
 * alone. Enabled event systems register with one dispatcher per world, which does nothing while
 * there are none. The static queries collect the graphics under a point and climb from the topmost
 * one to the nearest object with a handler.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

inline namespace Engine {
namespace {

constexpr int kMouseId = -1;

template <class Handler>
Handler* AsLive(Component* component) {
  // The handler classes are not components themselves, so it takes a dynamic cast to get across
  // from one to the other.
  return component && component->isActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

// Climbs all the way to the root even after a match, because a group further up that is not
// interactable cancels what was found at or below it. An object above that group can still be
// chosen.
template <class Handler>
SceneObject* NearestWith(SceneObject* hit) {
  SceneObject* nearest = nullptr;
  for (SceneObject* object = hit; object; object = object->parent()) {
    const auto handles = [](const auto& component) { return AsLive<Handler>(component.get()) != nullptr; };
    if (!nearest && std::ranges::any_of(object->components(), handles)) nearest = object;
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) nearest = nullptr;
  }
  return nearest;
}

// A handler may add components to its object, switch it off or destroy it.
template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> receiver, void (Handler::*call)(Parameter), Argument argument) {
  // The receiver and the size are read afresh in each round, and an index is used because an
  // iterator would dangle once a handler made the component list grow.
  for (std::size_t i = 0; receiver && i < receiver->components().size(); ++i) {
    if (auto* handler = AsLive<Handler>(receiver->components()[i].get())) {
      Guarded([&] { (handler->*call)(argument); });
    }
  }
}

// Follows each finger from its press to its release, and the mouse as it hovers.
class PointerDispatcher final : public System {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Input) return;
    // The flag is cleared first and the presses are dropped even if no event system is enabled by
    // now, so that their receivers still get the exit and the release.
    if (std::exchange(interrupted, false)) DropAll();
    for (const Touch& touch : Input::UncapturedTouches()) {
      // Asked before each touch, since a handler called for the previous one may have switched off
      // the last event system.
      if (running()) Follow(touch);
    }
    if (const MouseState* mouse = Input::UncapturedMouse(); mouse && running()) Follow(*mouse);
  }

  std::vector<EventSystem*> eventSystems;
  // The last one has been switched off. That often happens inside a handler, so the presses go a frame later.
  bool interrupted = false;

 private:
  struct Pointer {
    PointerEvent event;
    Ref<SceneObject> over;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
  };

  // An event system enabled again within the same frame does not resume the old presses: the flag
  // holds everything back until they have been dropped.
  bool running() const { return !eventSystems.empty() && !interrupted; }

  void Follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) return Press(touch);

    const auto finger =
        std::ranges::find(fingers_, touch.fingerId, [](auto& f) { return f.event.pointerId; });
    // A finger whose press was never followed, for instance because no event system was enabled
    // then, stays ignored until it is pressed again.
    if (finger == fingers_.end()) return;
    if (touch.phase == Touch::Phase::Canceled) {
      Drop(*finger);
    } else {
      Move(*finger, touch);
      if (touch.phase != Touch::Phase::Ended) return;
      Release(*finger);
    }
    fingers_.erase(finger);
  }

  void Follow(const MouseState& mouse) {
    mouse_.event = {kMouseId, mouse.position, mouse.delta};
    const EventSystem::Receivers receivers = EventSystem::ReceiversAt(mouse.position);
    // Held as a reference rather than a bare pointer, because the handlers that Hover calls may
    // destroy the object before the wheel reaches it.
    const Ref<SceneObject> scrolled = receivers.drag;
    Hover(mouse_, receivers.pointer);
    if (mouse.wheel != 0) Send(scrolled, &DragHandler::OnWheel, mouse.wheel);
  }

  void Press(const Touch& touch) {
    const EventSystem::Receivers receivers = EventSystem::ReceiversAt(touch.position);
    Pointer& finger =
        fingers_.emplace_back(Pointer{.event = {touch.fingerId, touch.position, {}, touch.position},
                                      .pressed = receivers.pointer,
                                      .dragged = receivers.drag});
    // The finger is already in the list here, so PointersOver counts it and the enter is sent
    // before the press.
    Hover(finger, finger.pressed);
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
    Send(finger.dragged, &DragHandler::OnDragPrepare, finger.event);
  }

  void Move(Pointer& finger, const Touch& touch) {
    const auto threshold = static_cast<float>(eventSystems.front()->pixelDragThreshold);
    PointerEvent& event = finger.event;
    event.position = touch.position;
    event.delta = touch.deltaPosition;
    Hover(finger, EventSystem::ReceiversAt(touch.position).pointer);

    // Measured from the press, not from the last position. With a threshold of 10, a finger 10
    // pixels away is not dragging yet and one at 10.5 is. The flag then stays set, so returning to
    // the start does not make a click.
    if (!event.dragging && Distance(event.pressPosition, event.position) > threshold) {
      event.dragging = true;
      Send(finger.dragged, &DragHandler::OnDragBegin, event);
    }
    // Also runs in the frame in which the drag begins, with that frame's movement only, not the
    // whole way from the press.
    if (event.dragging && event.delta != Vec2(0)) Send(finger.dragged, &DragHandler::OnDrag, event);
  }

  void Release(Pointer& finger) {
    // Settled before any handler runs, as OnPointerUp may change what lies where. A press on
    // nothing leaves both sides null and counts as a click, but Send does nothing without a
    // receiver.
    const bool clicked = !finger.event.dragging && finger.over.get() == finger.pressed.get();
    Send(finger.pressed, &PointerHandler::OnPointerUp, finger.event);
    if (clicked) Send(finger.pressed, &PointerHandler::OnPointerClick, finger.event);
    if (finger.event.dragging) Send(finger.dragged, &DragHandler::OnDragEnd, finger.event);
    Hover(finger, nullptr);
  }

  // The exit comes before the release, so that nothing takes this for a click.
  void Drop(Pointer& finger) {
    // Were the mouse still counted on this object, PointersOver would give 1 after the finger had
    // left and the exit would be held back.
    if (mouse_.over.get() == finger.over.get()) Hover(mouse_, nullptr);
    Hover(finger, nullptr);
    Release(finger);
  }

  void DropAll() {
    for (Pointer& finger : fingers_) Drop(finger);
    fingers_.clear();
    Hover(mouse_, nullptr);
  }

  // The mouse and the finger that it stands for lie on the same object, so an object hears only of the first
  // pointer to enter it and the last to leave.
  void Hover(Pointer& pointer, Ref<SceneObject> over) {
    if (pointer.over.get() == over.get()) return;
    // The pointer is moved before the counting, so 0 on the old object means that the last one
    // left, and 1 on the new object that the first one arrived.
    const Ref<SceneObject> left = std::exchange(pointer.over, over);
    if (PointersOver(left) == 0) Send(left, &PointerHandler::OnPointerExit, pointer.event);
    if (PointersOver(over) == 1) Send(over, &PointerHandler::OnPointerEnter, pointer.event);
  }

  std::ptrdiff_t PointersOver(const SceneObject* object) const {
    const auto isOver = [&](const Pointer& pointer) { return pointer.over.get() == object; };
    return std::ranges::count_if(fingers_, isOver) + isOver(mouse_);
  }

  std::vector<Pointer> fingers_;
  Pointer mouse_;
};

bool IsHit(const PlacedGraphic& placed, Vec2 screenPoint) {
  const Rect rect = placed.graphic->rectTransform().rect();
  const Insets margin = placed.graphic->raycastMargin;
  const Rect area{rect.min - Vec2(margin.left, margin.bottom), rect.max + Vec2(margin.right, margin.top)};
  // The clip is compared in screen pixels and the area in the graphic's own space, which makes
  // rotated and scaled graphics work. A margin widens the area but does not reach outside the
  // clip.
  return placed.clip.Contains(screenPoint) && area.Contains(placed.toScreen.Inverse()(screenPoint));
}

}  // namespace

EventSystem* EventSystem::Current() {
  const auto& enabled = WorldState<PointerDispatcher>().eventSystems;
  return enabled.empty() ? nullptr : enabled.front();
}

EventSystem::Receivers EventSystem::ReceiversAt(Vec2 screenPoint) {
  const std::vector<SceneObject*> hits = Raycast(screenPoint);
  if (hits.empty()) return {};
  // Both searches start from the topmost hit alone. If nothing at or above it handles the event,
  // the press goes nowhere; it does not fall through to what lies behind.
  return {NearestWith<PointerHandler>(hits.front()), NearestWith<DragHandler>(hits.front())};
}

std::vector<SceneObject*> EventSystem::Raycast(Vec2 screenPoint) {
  std::vector<PlacedGraphic> targets;
  // The point is widened a little just for collecting; IsHit then tests the exact point.
  CollectRaycastTargets(targets, Rect{screenPoint, screenPoint}.Grown(1));

  std::vector<SceneObject*> hits;
  for (const PlacedGraphic& placed : targets | std::views::reverse) {
    SceneObject* object = &placed.graphic->object();
    // Only neighbouring repeats are dropped: an object with two graphics directly above one
    // another is listed once.
    if (IsHit(placed, screenPoint) && (hits.empty() || hits.back() != object)) hits.push_back(object);
  }
  return hits;
}

void EventSystem::OnEnable() { WorldState<PointerDispatcher>().eventSystems.push_back(this); }

void EventSystem::OnDisable() {
  auto& dispatcher = WorldState<PointerDispatcher>();
  std::erase(dispatcher.eventSystems, this);
  if (dispatcher.eventSystems.empty()) dispatcher.interrupted = true;
}

}  // namespace Engine
