/*
 * Turns percentages of the parent's size into a size for the rectangle, and does so again only
 * when a percentage changes or an update is forced.
 */
#include "foundation/layout/ui_width_height_percent.h"

#include "foundation/helpers/scene_object_extensions.h"

void UIWidthHeightPercent::FindParent() {
  if (!parent) parent = Ostrel::Utils::TransformExtensions::AsRectTransform(Target().object().parent());
}

void UIWidthHeightPercent::OnCreate() {
  org_width = new_width = Target().width();
  org_height = new_height = Target().height();
}

void UIWidthHeightPercent::OnFrame() {
  // An axis that is switched off does not record its percentage, so a change made meanwhile is
  // applied once it is switched on.
  const bool width = scaleX && lastWidthScale != _widthScale;
  const bool height = scaleY && lastHeightScale != _heightScale;
  if (width) lastWidthScale = _widthScale;
  if (height) lastHeightScale = _heightScale;
  if (width || height) Apply(width, height);
}

RectTransform& UIWidthHeightPercent::Target() {
  if (!rt) rt = RectOf(object());
  return *rt;
}

Vec2 UIWidthHeightPercent::ParentSize() {
  FindParent();
  return parent ? parent->size() : Vec2();
}

void UIWidthHeightPercent::Apply(bool width, bool height) {
  if (width) new_width = parent_width() * _widthScale / 100;
  if (height) new_height = parent_height() * _heightScale / 100;
  // Both sizes are written; an axis that is not scaled keeps its last one, at first the size at
  // creation.
  Target().SetSizeDelta({new_width, new_height});
}
