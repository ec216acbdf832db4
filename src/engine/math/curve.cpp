/*
 * Holds the easing formulas, builds sine waves out of keys, and measures how densely a curve is
 * keyed for the quick lookup in Evaluate.
 */
#include "engine/math/curve.h"

#include <cmath>

#include "engine/math/math.h"

inline namespace Engine {

float ApplyEase(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // peaks a tenth beyond the target
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    // At t = 0 this is 1 + 1.70158 - 2.70158 = 0, and at t = 1 `rest` is 0, which leaves 1.
    case Ease::Overshoot: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    case Ease::Step: return t < 1 ? 0 : 1;
  }
  return t;
}

Curve Curve::Wave(float period, float amplitude, float phase, float offset) {
  constexpr int kSegments = 16;
  std::vector<Key> keys;
  for (int i = 0; i <= kSegments; ++i) {
    const float share = static_cast<float>(i) / kSegments;
    keys.push_back({share * period, offset + amplitude * std::sin(2 * kPi * (share + phase))});
  }
  return Curve(std::move(keys));
}

void Curve::Survey() {
  // Over a few keys the plain search is quicker.
  constexpr std::size_t kFewKeys = 8;
  if (keys_.size() < kFewKeys) return;
  const float span = keys_.back().time - keys_.front().time;
  const float perSecond = static_cast<float>(keys_.size() - 1) / span;
  // Keys all at one time have a span of 0; the 0 stored then makes Evaluate search from the first
  // key. Seventeen keys over 4 seconds give 4.
  keysPerSecond_ = span > 0 && std::isfinite(perSecond) ? perSecond : 0;
}

}  // namespace Engine
