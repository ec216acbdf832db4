/*
 * Turns waits, touches and keys into fixed steps of the virtual clock. Time passes only through
 * Step, which advances the world by one frame and restarts the app if it has asked to quit. Taps
 * by text or path are reduced to a screen point and end in the same press and release. As any step
 * may replace the world, scene objects found earlier must not be used after one.
 */
#include "drive/driver.h"

#include "engine/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/inspection.h"
#include "engine/host/offscreen_renderer.h"
#include "engine/input/input.h"

namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 20;
// Reading the screen costs more than a frame does, and nothing that matters is shown for less than this.
constexpr float kReadingInterval = 0.05f;

bool Contains(const VisibleText& visible, std::string_view text) {
  return visible.text.find(text) != text.npos;
}

// Tests the text's centre, the same point that Tap later presses, and looks at the first hit only.
bool TapWouldReach(const VisibleText& visible) {
  const auto hits = EventSystem::Raycast(visible.bounds.center());
  if (hits.empty()) return false;
  // A plain button is often a bare hit area that is laid over what it stands for.
  const SceneObject& hit = *hits.front();
  // For a button the test moves up to its parent, so a label that is the button's sibling counts
  // as reached.
  return visible.object->IsWithin(hit.Get<Button>() ? *hit.parent() : hit);
}

[[noreturn]] void ThrowUnseen(std::string_view text) {
  std::string seen;
  for (const VisibleText& visible : VisibleTexts()) seen += " [" + visible.text + "]";
  // Keeps the message on one line, as the line protocol needs.
  std::ranges::replace(seen, '\n', ' ');
  throw std::runtime_error(fmt::format("no visible text contains '{}'; the screen shows{}", text, seen));
}

}  // namespace

Driver::Driver(std::function<void()> restartApp) : restartApp_(std::move(restartApp)) {}

// Defined here because destroying the unique_ptr needs the complete OffscreenRenderer, which the
// header only declares.
Driver::~Driver() = default;

void Driver::Step() {
  World::Current().Step(kFrame);
  if (World::Current().quitRequested) {
    ++quits_;
    // Runs after the world's own Step has returned, since it replaces that world.
    restartApp_();
  }
}

void Driver::Wait(float seconds) {
  // Rounds to the nearest frame, so 0.25 seconds is 25 frames; zero or negative time runs none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

bool Driver::WaitFor(const std::function<bool()>& done, float seconds) {
  // Checks before the first step and again after the last: 0.02 seconds gives two steps and three
  // checks.
  for (long frames = std::lround(seconds / kFrame); !done(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view text, float seconds) {
  // Text already on show returns without passing time. Otherwise 10 seconds allows 200 waits of
  // five frames each.
  for (long readings = std::lround(seconds / kReadingInterval); !Sees(text); --readings) {
    if (readings <= 0) ThrowUnseen(text);
    Wait(kReadingInterval);
  }
}

bool Driver::Sees(std::string_view text) const {
  return std::ranges::any_of(VisibleTexts(),
                             [&](const VisibleText& visible) { return Contains(visible, text); });
}

void Driver::Tap(std::string_view target) {
  if (target.starts_with('/')) {
    SceneObject* object = Scenes::FindObject(target);
    if (!object) throw std::runtime_error(fmt::format("no active object lies at {}", target));
    return Tap(*object);
  }

  int bestScore = -1;
  Vec2 point;
  for (const VisibleText& visible : VisibleTexts()) {
    if (!Contains(visible, target)) continue;
    // Being reachable outweighs a whole match: for "Play", a covered "Play" scores 1 and a
    // reachable "Play again" scores 2.
    const int score = 2 * TapWouldReach(visible) + (visible.text == target);
    // An equal score replaces the earlier find, so the last in the list wins a tie.
    if (score < bestScore) continue;
    bestScore = score;
    point = visible.bounds.center();
  }
  // Still -1 only if nothing matched; a covered partial match scores 0 and is tapped all the same.
  if (bestScore < 0) ThrowUnseen(target);
  Tap(point);
}

void Driver::Tap(SceneObject& object) {
  const auto* rect = object.Get<RectTransform>();
  if (!rect || !object.activeInScene()) throw std::runtime_error(object.Path() + " is not on the screen");
  Tap(rect->ScreenRect().center());
}

void Driver::Tap(Vec2 point) {
  Input::FingerDown(kFinger, point);
  // Lets the app run frames with the finger down before the release.
  Wait(2 * kFrame);
  Input::FingerUp(kFinger, point);
  Wait(2 * kFrame);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::FingerDown(kFinger, from);
  Step();
  // Starts at 1 because the press already stood at `from`, and ends exactly on `to`: a drag of 100
  // pixels moves 5 a frame.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::FingerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Step();
  }
  Input::FingerUp(kFinger, to);
  Wait(2 * kFrame);
}

void Driver::Back() {
  Input::PressKey(Key::Escape);
  Wait(2 * kFrame);
}

void Driver::Shot(const std::filesystem::path& file) {
  // Made on the first shot and kept for later ones, so runs without shots never create it.
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>();
  renderer_->SavePng(file);
}
