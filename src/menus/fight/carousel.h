// The row of stage cards, its children. A finger drags it, and it glides until a card is in the middle.
#pragma once

#include "engine/canvas.h"
#include "engine/core.h"

class StageCard;

// Its object has a horizontal layout, and its pivot on the left edge of the first card. It reads the touches
// itself, so it works while the event system is off.
class Carousel final : public Component {
 public:
  // Only a touch on this layer takes hold of the row.
  static constexpr const char* kCardLayer = "StageCard";

  bool Updating() const { return touchIsPressed; }

  // The card is selected once it has arrived. An index beyond either end stands for the card at that end.
  void ScrollToCardIndex(int index);
  // Where the row is on the screen when that card is in the middle.
  float GetItemSnappingPoint(int index) const;
  StageCard* GetCardClosestToCenter() const;

  Event<> OnCarouselDragStart;
  Event<> OnCarouselDragStop;    // also after a plain tap
  Event<> OnCarouselScrollStop;  // only for ScrollToCardIndex

 protected:
  void OnFrame() override;

 private:
  void UpdateTouches();
  void OnTouchMoved(Vec2 position, float deltaX);
  void OnTouchEnded();
  void UpdateSelectedCard();
  // Covers `share` of the way to the target card; true, and exactly there, once it is within `nearEnough`.
  bool Glide(float share, float nearEnough);
  void MoveTo(float x);

  bool touchIsPressed = false;
  bool touchMoved = false;
  bool snapToPosition = false;
  bool scrollToPosition = false;
  int selectedStageIndex = 0;
  int targetIndex_ = 0;
  Vec2 touchStartPosition;
};
