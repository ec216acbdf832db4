/*
 * Registers enabled canvases with the world's CanvasSystem and fits the root ones to the screen.
 * FitToScreen runs on attaching, enabling and reparenting, and again in each layout pass, so it
 * has to be cheap to repeat.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/core/scene_object.h"

inline namespace Engine {
namespace {

Canvas* CanvasAbove(const SceneObject& object) {
  return object.parent() ? object.parent()->GetInParents<Canvas>() : nullptr;
}

}  // namespace

float Canvas::scaleFactor() const {
  // The topmost canvas decides, so a scaler on a nested one has no effect.
  if (const Canvas* above = CanvasAbove(object())) return above->scaleFactor();
  const auto* scaler = object().Get<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  // The smaller ratio wins. A 2160 by 4800 screen against 1080 by 1920 gives 2 and 2.5, hence 2,
  // and the root becomes 1080 by 2400 units.
  const Vec2 fit = WholeScreen().size() / scaler->referenceSize;
  return std::min(fit.x, fit.y) * scaler->scaleFactor;
}

void Canvas::ForceUpdateLayout() { WorldState<CanvasSystem>().UpdateLayout(); }

std::vector<Canvas*> Canvas::InDrawingOrder() {
  std::vector<Canvas*> sorted;
  WorldState<CanvasSystem>().canvases.ForEach([&](Canvas& canvas) {
    if (canvas.overrideSorting || canvas.isRoot()) sorted.push_back(&canvas);
  });
  std::ranges::stable_sort(sorted, {}, &Canvas::sortingOrder);
  return sorted;
}

bool Canvas::isRoot() const { return !CanvasAbove(object()); }

void Canvas::OnEnable() {
  WorldState<CanvasSystem>().canvases.Add(*this, place_);
  FitToScreen();
}

void Canvas::OnDisable() { WorldState<CanvasSystem>().canvases.Remove(place_); }

void Canvas::FitToScreen() {
  RectTransform& rect = RectOf(object());
  if (!isRoot()) {
    // One that was built by itself and then put under another goes back to its own anchors.
    if (rect.rootSize_) object().SetLocalScale(1);
    // Cleared only after the test above has read it, so that later calls leave the object's scale
    // alone.
    rect.SetRootSize(std::nullopt);
    return;
  }

  const Vec2 screen = WholeScreen().size();
  const float scale = scaleFactor();
  rect.SetRootSize(screen / scale);

  const SceneObject* parent = object().parent();
  const Vec3 pivot(screen * rect.pivot(), 0);
  const Vec3 localPosition = parent ? parent->ToLocal(pivot) : pivot;
  // Cancels the parent's scale; the floor avoids dividing by zero under a collapsed parent.
  const Vec3 localScale = scale / (parent ? glm::max(parent->worldScale(), 1e-5f) : Vec3(1));
  if (object().localPosition() != localPosition) object().SetLocalPosition(localPosition);
  if (object().localScale() != localScale) object().SetLocalScale(localScale);
}

void CanvasScaler::Apply() {
  // Without a canvas yet there is nothing to fit; the canvas finds the scaler when it is attached.
  if (auto* canvas = object().Get<Canvas>()) canvas->FitToScreen();
}

void SetOpacity(SceneObject& object, float opacity) { object.GetOrAdd<CanvasGroup>().alpha = opacity; }

}  // namespace Engine
