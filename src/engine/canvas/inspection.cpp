/*
 * Lists the texts and controls on the screen by asking the same graphics collectors and receiver
 * lookup that the canvas uses. Layout is brought up to date first, so the bounds are those of the
 * current state.
 */
#include "engine/canvas/inspection.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"

inline namespace Engine {
namespace {

constexpr float kLegibleAlpha = 0.05f;

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  Canvas::ForceUpdateLayout();
  std::vector<PlacedGraphic> graphics;
  CollectVisibleGraphics(graphics);

  std::vector<VisibleText> texts;
  for (const PlacedGraphic& placed : graphics) {
    const auto* text = dynamic_cast<const Text*>(placed.graphic);
    // Both alphas count: a text at 0.2 in a group at 0.2 comes to 0.04 and is left out.
    if (!text || placed.alpha * text->color.a < kLegibleAlpha) continue;
    const Rect bounds = text->ScreenBounds().Intersection(placed.clip);
    if (!bounds.empty()) texts.push_back({text->PlainText(), bounds, &text->object(), text->Overflows()});
  }
  return texts;
}

std::vector<LiveControl> LiveControls() {
  // ReceiversAt would answer even without an event system, although no press would be delivered.
  if (!EventSystem::Current()) return {};
  Canvas::ForceUpdateLayout();
  std::vector<PlacedGraphic> targets;
  CollectRaycastTargets(targets, WholeScreen());

  std::vector<LiveControl> controls;
  for (const PlacedGraphic& placed : targets) {
    const Rect bounds = placed.VisiblePartOf(placed.graphic->rectTransform().rect());
    if (bounds.empty()) continue;
    const EventSystem::Receivers receivers = EventSystem::ReceiversAt(bounds.center());
    for (SceneObject* receiver : {receivers.pointer, receivers.drag}) {
      const bool listed = std::ranges::count(controls, receiver, &LiveControl::object) > 0;
      // The lookup may find something that covers this graphic, so the receiver must be the
      // graphic's own object or one above it.
      if (receiver && !listed && placed.graphic->object().IsWithin(*receiver)) {
        controls.push_back({receiver, bounds});
      }
    }
  }
  return controls;
}

}  // namespace Engine
