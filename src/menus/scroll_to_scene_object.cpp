#include "menus/scroll_to_scene_object.h"

#include <cmath>

#include "engine/core.h"

namespace {

// How far above the item the view begins, in item heights.
constexpr float kHeadroom = 1.5f;
constexpr float kNearEnough = 0.01f;

void LogPosition(std::string_view label, Vec2 position) {
  Log::Info("{}({:.2f}, {:.2f})", label, position.x, position.y);
}

}  // namespace

void ScrollToSceneObject::ScrollToTargetObject() {
  Canvas::ForceUpdateLayout();
  const SceneObject& view = scrollRect->object();
  // In the view's own units, so that the size of the window plays no part.
  const float targetY = view.ToLocal(target->object().position()).y + kHeadroom * target->height();
  orgContentPos = content->anchoredPosition();
  newContentPos = {0, view.ToLocal(content->object().position()).y - targetY};

  LogPosition("Content Pos PRE scroll: ", orgContentPos);
  LogPosition("New Pos: ", newContentPos);
  if (std::abs(orgContentPos.y - newContentPos.y) < kNearEnough) {
    Log::Info("FRAMME!");
    return;
  }
  scrollTimer = 0;
  doScroll = true;
}

void ScrollToSceneObject::OnFrame() {
  if (!doScroll) return;
  scrollTimer += Time::Delta();
  doScroll = scrollTimer <= scrollDuration;
  if (doScroll) {
    content->SetAnchoredPosition(orgContentPos +
                                 (newContentPos - orgContentPos) * (scrollTimer / scrollDuration));
  } else {
    content->SetAnchoredPosition(newContentPos);
    LogPosition("Content Pos POST scroll: ", newContentPos);
  }
}
