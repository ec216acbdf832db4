// Scrolls a vertical list, on game time, until one of its items is in view.
#pragma once

#include "engine/canvas.h"

class ScrollToSceneObject final : public Component {
 public:
  void ScrollToTargetObject();

  Ref<ScrollView> scrollRect;
  Ref<RectTransform> content;
  float scrollDuration = 1;
  Ref<RectTransform> target;

 protected:
  void OnFrame() override;

 private:
  Vec2 orgContentPos;
  Vec2 newContentPos;
  bool doScroll = false;
  float scrollTimer = 0;
};
