// From floating point to integers. Every conversion saturates at the integer's range and takes NaN to 0.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

// Towards zero.
template <std::integral Int = int>
constexpr Int TruncateToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

// To the nearest whole number, halves to the even one: 12.5 gives 12 and 13.5 gives 14.
template <std::floating_point Float>
Float RoundHalfEven(Float value) {
  return std::nearbyint(value);
}

// Both stop at the ends of the range instead of wrapping.
constexpr int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
constexpr int SaturatingSubtract(int a, int b) { return TruncateToInt(static_cast<double>(a) - b); }

inline int RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
// The same for a float, which grids ask for again and again: within the range of an int, truncating and
// stepping down from a negative fraction is the floor, without the general conversion.
inline int FloorToInt(float value) {
  if (!(std::abs(value) < 2147483648.0f)) return FloorToInt(static_cast<double>(value));
  const int truncated = static_cast<int>(value);
  return truncated - (value < static_cast<float>(truncated));
}
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
