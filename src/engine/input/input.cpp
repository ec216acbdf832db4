/*
 * Collects what the host feeds in and turns it into one steady state per frame. The feeding
 * functions only fill the fed fields of the world's InputState; at Phase::Begin these move into
 * the fields that the readers see. Reports that would hide a beginning or an end stay queued for a
 * later frame. Capture changes only what the plain readers return, so the state keeps advancing
 * underneath.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/world.h"

inline namespace Engine {
namespace {

using Phase = Touch::Phase;

bool IsOver(const Touch& touch) { return touch.phase == Phase::Ended || touch.phase == Phase::Canceled; }

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  const T first = queue.front();
  queue.pop_front();
  return first;
}

// What has been fed in waits here until a frame begins.
class InputState final : public System {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Begin) return;
    AdvanceTouches();
    AdvanceMouse();
    // One key a frame: two presses fed together show in two successive frames, and an empty queue
    // resets `key` to none.
    key = TakeFirst(fedKeys);
  }

  bool captured() const { return std::ranges::any_of(captors, HandleTable::IsAlive); }

  std::vector<Touch> touches;
  MouseState mouse;
  bool hasMouse = false;
  std::optional<Key> key;
  std::vector<Handle> captors;

  std::vector<Touch> fedTouches;
  std::deque<Key> fedKeys;
  std::deque<bool> fedButtons;
  std::optional<Vec2> fedMousePosition;
  float fedWheel = 0;

 private:
  void AdvanceTouches() {
    // A finished touch has now been seen for one frame. It must go before the reports are applied,
    // so that its finger can begin again.
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) touch = {touch.fingerId, Touch::Phase::Stationary, touch.position};
    // Reports that must wait go back in their old order. A down and an up fed together show as
    // Began in this frame and Ended in the next.
    for (const Touch& report : std::exchange(fedTouches, {})) {
      if (!Apply(report)) fedTouches.push_back(report);
    }
  }

  // False when the report must wait, because its finger has already begun or ended in this frame.
  bool Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    // A move or an end for a finger with no touch is dropped; only Began makes one.
    if (touch == touches.end()) {
      if (report.phase == Touch::Phase::Began) touches.push_back(report);
      return true;
    }
    if (touch->phase == Touch::Phase::Began || IsOver(*touch)) return false;
    // The new Began waits while the old touch shows as Canceled, and starts a fresh one in the
    // next frame.
    if (report.phase == Touch::Phase::Began) {
      // The end of its last touch was lost.
      touch->phase = Touch::Phase::Canceled;
      return false;
    }
    if (report.phase == Touch::Phase::Moved && report.position == touch->position) return true;

    touch->phase = report.phase;
    if (report.phase != Touch::Phase::Canceled) {
      // Several moves may land in one frame, so they add up: from 10 to 12 to 15 gives a delta of
      // 5.
      touch->deltaPosition += report.position - touch->position;
      touch->position = report.position;
    }
    return true;
  }

  void AdvanceMouse() {
    const Vec2 position = fedMousePosition.value_or(mouse.position);
    const bool held = TakeFirst(fedButtons).value_or(mouse.held);
    // `hasMouse` still tells of the frame before, so the first position gives no jump from the
    // origin. Buttons come one change a frame, so a quick click shows as pressed, then released.
    mouse = {.position = position,
             .delta = hasMouse ? position - mouse.position : Vec2(),
             .wheel = std::exchange(fedWheel, 0),
             .pressed = held && !mouse.held,
             .held = held,
             .released = !held && mouse.held};
    hasMouse = fedMousePosition.has_value();
  }
};

InputState& State() { return WorldState<InputState>(); }

void Feed(int fingerId, Phase phase, Vec2 position) {
  State().fedTouches.push_back({fingerId, phase, position});
}

}  // namespace

namespace Input {

std::span<const Touch> Touches() { return State().captured() ? std::span<const Touch>() : State().touches; }

const MouseState& Mouse() {
  static constexpr MouseState kIdle{Vec2(0), Vec2(0)};
  return State().captured() ? kIdle : State().mouse;
}

bool KeyWentDown(Key key) { return State().key == key && !State().captured(); }

void CaptureFor(const Tracked& owner) {
  // Captors never sign off; dead handles are swept out here so that the list does not grow.
  std::erase_if(State().captors, std::not_fn(HandleTable::IsAlive));
  State().captors.push_back(owner.handle());
}

std::span<const Touch> UncapturedTouches() { return State().touches; }
const MouseState* UncapturedMouse() { return State().hasMouse ? &State().mouse : nullptr; }

void FingerDown(int fingerId, Vec2 position) { Feed(fingerId, Phase::Began, position); }
void FingerMove(int fingerId, Vec2 position) { Feed(fingerId, Phase::Moved, position); }
void FingerUp(int fingerId, Vec2 position) { Feed(fingerId, Phase::Ended, position); }

void CancelFingers() {
  // Reports still waiting are dropped, so a finger not yet shown never appears. Shown touches get
  // their Canceled in the next frame.
  State().fedTouches.clear();
  for (const Touch& touch : State().touches) Feed(touch.fingerId, Phase::Canceled, touch.position);
}

void PressKey(Key key) { State().fedKeys.push_back(key); }
void MouseMove(Vec2 position) { State().fedMousePosition = position; }
void MouseButton(bool down) { State().fedButtons.push_back(down); }
void MouseWheel(float notches) { State().fedWheel += notches; }

}  // namespace Input

}  // namespace Engine
