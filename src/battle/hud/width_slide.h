// Moves the width of a bar's fill evenly to a new fraction.
#pragma once

#include "engine/math/math.h"
#include "foundation/layout/ui_width_height_percent.h"

class WidthSlide {
 public:
  void Start(const UIWidthHeightPercent& bar, float fraction) {
    startPercent_ = bar._widthScale;
    targetPercent_ = fraction * 100;
    timer_ = 0;
    running_ = true;
  }

  // True in the step in which it arrives.
  bool Advance(UIWidthHeightPercent& bar, float seconds, float duration) {
    if (!running_) return false;
    timer_ += seconds;
    running_ = timer_ <= duration;
    bar._widthScale = running_ ? Lerp(startPercent_, targetPercent_, timer_ / duration) : targetPercent_;
    return !running_;
  }

 private:
  float startPercent_ = 0;
  float targetPercent_ = 0;
  float timer_ = 0;
  bool running_ = false;
};
