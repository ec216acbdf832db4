/*
 * Moves the row of stage cards by touch and by gliding, and decides which card is selected. Each
 * frame reads the touches first, then glides towards targetIndex_ if a snap or a scroll is under
 * way, and otherwise holds the row on that card. Lifting the finger selects the closest card at
 * once and snaps to it, while ScrollToCardIndex selects on arrival. In both cases the selection is
 * written before the event is raised, so listeners can read it.
 */
#include "menus/fight/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "menus/fight/stage_card.h"
#include "menus/touch_helpers.h"

namespace {

// Shares of the remaining way a frame, and the pixels from which the rest is jumped.
constexpr float kSnapShare = 0.1f;
// This may not be much smaller: MoveTo ignores shifts up to 0.01, and a tenth of the way falls
// below that when 0.1 pixels are left. With a limit of 0.05 the glide would stall at 0.09 and
// never arrive.
constexpr float kSnapNearEnough = 0.1f;
constexpr float kScrollShare = 0.05f;
constexpr float kScrollNearEnough = 1;

bool IsOverCard(Vec2 screenPoint) {
  const SceneObject* hit = ObjectUnder(screenPoint);
  return hit && hit->layer == Layers::Named(Carousel::kCardLayer);
}

}  // namespace

void Carousel::ScrollToCardIndex(int index) {
  // An empty row gives an upper end of -1, which the outer max turns into 0.
  targetIndex_ = std::max(std::min(index, object().childCount() - 1), 0);
  scrollToPosition = true;
}

// The first card's width stands for the width of all, and the canvas scale turns layout units into
// pixels. With the centre at 960, cards 400 wide and 100 apart, card 2 gives 960 - (200 + 500 * 2)
// = -240.
float Carousel::GetItemSnappingPoint(int index) const {
  const float scale = object().GetInParents<Canvas>()->scaleFactor();
  const float width = object().childCount() > 0 ? RectOf(object().child(0)).width() * scale : 0;
  const float itemSeparation = object().Get<StackLayout>()->spacing * scale;
  return StageCard::screenCenterX() - (width / 2 + (width + itemSeparation) * static_cast<float>(index));
}

StageCard* Carousel::GetCardClosestToCenter() const {
  const auto cards = object().GetAllInChildren<StageCard>();
  const auto closest = std::ranges::min_element(cards, {}, &StageCard::distanceFromCenter);
  return closest == cards.end() ? nullptr : *closest;
}

void Carousel::OnFrame() {
  UpdateTouches();

  if (snapToPosition && Glide(kSnapShare, kSnapNearEnough)) snapToPosition = false;
  if (scrollToPosition && Glide(kScrollShare, kScrollNearEnough)) {
    // Cleared before the event, so that a listener may start another scroll.
    scrollToPosition = false;
    UpdateSelectedCard();
    OnCarouselScrollStop.Raise();
  }
  // At rest it follows the middle of the window, which may be resized.
  if (!touchIsPressed && !snapToPosition && !scrollToPosition) MoveTo(GetItemSnappingPoint(targetIndex_));
}

void Carousel::UpdateTouches() {
  for (const Touch& touch : Input::Touches()) {
    const bool lifted = touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
    // Sliding off the cards ends a drag just as lifting the finger does.
    if (lifted || !IsOverCard(touch.position)) {
      if (touchIsPressed) OnTouchEnded();
    } else if (touch.phase == Touch::Phase::Began) {
      touchIsPressed = true;
      snapToPosition = false;
      touchStartPosition = touch.position;
    } else if (touch.phase == Touch::Phase::Moved && touchIsPressed) {
      // A finger that only passes over the cards must not begin a drag, since nothing would end it.
      OnTouchMoved(touch.position, touch.deltaPosition.x);
    }
  }
}

void Carousel::OnTouchMoved(Vec2 position, float deltaX) {
  // The row follows the finger from the first movement, but the drag is announced once, when it
  // has gone far enough to count as one.
  if (!touchMoved && IsDrag(touchStartPosition, position)) {
    OnCarouselDragStart.Raise();
    touchMoved = true;
  }
  MoveTo(object().position().x + deltaX);
}

void Carousel::OnTouchEnded() {
  UpdateSelectedCard();
  targetIndex_ = selectedStageIndex;
  touchMoved = false;
  touchIsPressed = false;
  snapToPosition = true;
  OnCarouselDragStop.Raise();
}

void Carousel::UpdateSelectedCard() {
  StageCard* closest = GetCardClosestToCenter();
  for (StageCard* card : object().GetAllInChildren<StageCard>()) card->Selected = card == closest;
  // The sibling index becomes the target of the next snap, so the row's children must be the cards
  // alone, in order.
  if (closest) selectedStageIndex = closest->object().siblingIndex();
}

bool Carousel::Glide(float share, float nearEnough) {
  const float target = GetItemSnappingPoint(targetIndex_);
  const float x = Lerp(object().position().x, target, share);
  const bool arrived = std::abs(x - target) <= nearEnough;
  MoveTo(arrived ? target : x);
  return arrived;
}

void Carousel::MoveTo(float x) {
  constexpr float kImperceptible = 0.01f;
  const float shift = x - object().position().x;
  if (std::abs(shift) > kImperceptible) object().Translate({shift, 0, 0});
}
