// Values keyed over time or any other float: curves of numbers and gradients of colours.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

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
  };

  Gradient() = default;
  Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}

  // White for a gradient without stops.
  Color Evaluate(float position) const;

 private:
  std::vector<Stop> stops_;
};

}  // namespace Engine
