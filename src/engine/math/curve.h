// Values keyed over time or any other float: curves of numbers and gradients of colours.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

inline namespace Engine {

// How a curve arrives at a key from the one before.
enum class Ease { Linear, Smooth, In, Out, Overshoot, Step };

// Reshapes `t`, which runs from 0 to 1.
float ApplyEase(Ease ease, float t);

// Keys in rising order of time. Before the first and after the last the curve holds their values.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;

    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) { Survey(); }
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) { Survey(); }

  static Curve Constant(float value) { return {{0, value}}; }
  // One period of offset + amplitude * sin(2 pi (time / period + phase)).
  static Curve Wave(float period, float amplitude, float phase = 0, float offset = 0);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  bool empty() const { return keys_.empty(); }
  bool operator==(const Curve&) const = default;

 private:
  void Survey();

  std::vector<Key> keys_;
  // Keys per second between the first key and the last, for a first guess at the segment that holds a time:
  // right away for evenly spaced keys, such as a wave's. 0 for a curve of a few keys.
  float keysPerSecond_ = 0;
};

// Colours in rising order of position, blended linearly.
class Gradient {
 public:
  struct Stop {
    float position = 0;
    Color color;

    bool operator==(const Stop&) const = default;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}

  // White for a gradient without stops.
  Color Evaluate(float position) const;
  bool operator==(const Gradient&) const = default;

 private:
  std::vector<Stop> stops_;
};

// Here, so that the particles, which ask both for every particle of every frame, can have them without a
// call.

inline float Curve::Evaluate(float time) const {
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

inline Color Gradient::Evaluate(float position) const {
  if (stops_.empty()) return Color::White();
  const Stop* to = stops_.data();
  if (!(position >= to->position)) return to->color;
  if (position >= stops_.back().position) return stops_.back().color;

  while (to->position <= position) ++to;
  const Stop& from = to[-1];
  return Lerp(from.color, to->color, (position - from.position) / (to->position - from.position));
}

}  // namespace Engine
