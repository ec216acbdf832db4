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
  keysPerSecond_ = span > 0 && std::isfinite(perSecond) ? perSecond : 0;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const Key* to = keys_.data();
  if (!(time >= to->time)) return to->value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The first key after the time, from the guess; the first key lies at or before the time and the last
  // after.
  if (keysPerSecond_ > 0) {
    const auto last = static_cast<float>(keys_.size() - 1);
    const float guess = (time - to->time) * keysPerSecond_;
    to += guess < last ? 1 + static_cast<std::ptrdiff_t>(guess) : static_cast<std::ptrdiff_t>(last);
    while (to[-1].time > time) --to;
  }
  while (to->time <= time) ++to;
  const Key& from = to[-1];
  return from.value +
         (to->value - from.value) * ApplyEase(to->ease, (time - from.time) / (to->time - from.time));
}

Color Gradient::Evaluate(float position) const {
  if (stops_.empty()) return Color::White();
  const Stop* to = stops_.data();
  if (!(position >= to->position)) return to->color;
  if (position >= stops_.back().position) return stops_.back().color;

  while (to->position <= position) ++to;
  const Stop& from = to[-1];
  return Lerp(from.color, to->color, (position - from.position) / (to->position - from.position));
}

}  // namespace Engine
