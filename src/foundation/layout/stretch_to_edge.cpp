/*
 * Sets the offsets of the chosen edges anew at each frame and leaves the other edges where they
 * are.
 */
#include "foundation/layout/stretch_to_edge.h"

#include "engine/core/platform.h"
#include "engine/core/scene_object.h"

void StretchToEdge::Handle() {
  // The scaler is searched for only until one is found, then kept.
  if (!scaler) scaler = object().GetInParents<CanvasScaler>();
  if (!scaler) return;

  RectTransform& rectTransform = RectOf(object());
  Vec2 min = rectTransform.offsetMin();
  Vec2 max = rectTransform.offsetMax();
  if (stretchToLeft) min.x = 0;
  if (stretchToBottom) min.y = 0;
  if (stretchToRight) max.x = scaler->scaleFactor * static_cast<float>(Screen::Width());
  if (stretchToTop) max.y = scaler->scaleFactor * static_cast<float>(Screen::Height());
  rectTransform.SetOffsets(min, max);
}
