// Sizes a rectangle as a percentage of its parent: the fill of a bar.
#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"

// A change of the parent's size alone is not followed until a percentage changes or the component is enabled.
class UIWidthHeightPercent final : public Component {
 public:
  bool scaleX = true;
  float _widthScale = 100;  // a write shows at the next frame
  bool scaleY = true;
  float _heightScale = 100;
  Ref<RectTransform> rt;  // the object's own, unless another is set
  // The size of `rt` when the component was created, before any percentage was applied.
  float org_width = 0;
  float org_height = 0;

  // Both are 0 when the parent has no rectangle.
  float parent_width() { return ParentSize().x; }
  float parent_height() { return ParentSize().y; }
  void FindParent();
  void ForceUpdate() { Apply(scaleX, scaleY); }

 protected:
  void OnCreate() override;
  void OnEnable() override { ForceUpdate(); }
  void OnFrame() override;

 private:
  RectTransform& Target();
  Vec2 ParentSize();
  void Apply(bool width, bool height);

  Ref<RectTransform> parent;
  // None until the first frame, so that a bar emptied before then does not stay full.
  std::optional<float> lastWidthScale;
  std::optional<float> lastHeightScale;
  float new_width = 0;
  float new_height = 0;
};
