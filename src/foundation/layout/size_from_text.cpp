/*
 * Compares the text, the rectangle's size and the controlled axes with those of the last fit at
 * each frame, and fits again when one of them differs or Refresh has asked for it.
 */
#include "foundation/layout/size_from_text.h"

#include "engine/core/scene_object.h"

namespace {

float Along(Axis axis, Vec2 vector) { return axis == Axis::Horizontal ? vector.x : vector.y; }

}  // namespace

void SizeFromText::Refresh() {
  _forceRefresh = true;
  _isTextNull = !Text;
}

void SizeFromText::OnFrame() {
  if (_isTextNull || !Text || IsUpToDate()) return;

  const Vec2 preferred = Text->PreferredSize(MaxX());
  Fit(Axis::Horizontal, preferred.x, MinX(), MaxX());
  Fit(Axis::Vertical, preferred.y, MinY(), MaxY());

  _lastText = Text->text;
  // Read back after fitting, so that the component's own resizing does not count as a change in
  // the next frame.
  _lastSize = RectOf(object()).size();
  _lastControlAxes = ControlAxes;
  _forceRefresh = false;
}

bool SizeFromText::Controls(Axis axis) const {
  return ControlAxes == Mode::Both ||
         ControlAxes == (axis == Axis::Horizontal ? Mode::Horizontal : Mode::Vertical);
}

float SizeFromText::Bound(Axis axis, Vec2 limit) const {
  // An uncontrolled axis 200 wide with a padding of 20 leaves 180 for the text.
  return Along(axis, Controls(axis) ? limit : RectOf(object()).size() - Padding);
}

bool SizeFromText::IsUpToDate() const {
  constexpr float kSqrSizeTolerance = 1e-10f;
  return !_forceRefresh && ControlAxes == _lastControlAxes && Text->text == _lastText &&
         SqrLength(RectOf(object()).size() - _lastSize) < kSqrSizeTolerance;
}

void SizeFromText::Fit(Axis axis, float preferred, float min, float max) {
  if (!Controls(axis)) return;
  // Not std::clamp: the minimum may lie above the maximum.
  const float size = (preferred < min ? min : std::min(preferred, max)) + Along(axis, Padding);
  // A preferred 1200 with a maximum of 1000 and a padding of 20 gives 1020.
  RectOf(object()).SetSize(axis, size);
  if (ResizeTextObject) Text->rectTransform().SetSize(axis, size);
}
