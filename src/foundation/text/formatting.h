// Numbers as text, and texts with numbered placeholders.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/text/enum_names.h"

struct NumberSeparators {
  char decimal = '.';
  char group = ',';
};

inline constexpr NumberSeparators kGermanSeparators{.decimal = ',', .group = '.'};

// Anything that can be written into a text: a number, a bool, a named enum or a string.
class TextValue {
 public:
  template <std::integral Int>
  TextValue(Int value) : value_(static_cast<std::int64_t>(value)) {}
  template <NamedEnum E>
  TextValue(E value) : value_(EnumName(value)) {}
  template <std::convertible_to<std::string_view> String>
  TextValue(const String& value) : value_(std::string(value)) {}
  TextValue(float value) : value_(value) {}
  TextValue(double value) : value_(value) {}
  TextValue(bool value) : value_(value ? "True" : "False") {}
  TextValue(char value) : value_(std::string(1, value)) {}

  // Only numbers heed the pattern; see FormatNumber.
  std::string Write(std::string_view pattern, NumberSeparators separators = {}) const;

 private:
  std::variant<std::int64_t, float, double, std::string> value_;
};

// The default text: "True" or "False", an enum's name, or the shortest digits that read back as the same
// number
// ("0.1", "3", "1E-05", "1E+15", "NaN", "Infinity").
inline std::string ToText(const TextValue& value) { return value.Write(""); }

// A number by a pattern; any other pattern gives the default text. Halves of the last digit round away from
// zero.
//
//   "0.##", "0.0#", "00"   a 0 is a digit that is always written, a # one that is left out when it is a final
//   zero "F1"                   that many decimals "N0"                   the same, with the thousands
//   grouped "D3", "X4"             an integer in at least that many decimal or hexadecimal digits
inline std::string FormatNumber(const TextValue& number, std::string_view pattern,
                                NumberSeparators separators = {}) {
  return number.Write(pattern, separators);
}

// Replaces each "{0}" or "{1:pattern}" by that value. One without a value, and any other brace, stays as it
// is, so a text from a data file can be filled safely and in several passes.
std::string FillPlaceholders(std::string_view text, std::span<const TextValue> values);

// The same for any list of numbers or strings.
template <class T>
std::string FillPlaceholders(std::string_view text, const std::vector<T>& values) {
  const std::vector<TextValue> converted(values.begin(), values.end());
  return FillPlaceholders(text, std::span(converted));
}

// FormatText("{0:D2}m {1:D2}s", minutes, seconds)
template <class... Values>
std::string FormatText(std::string_view text, const Values&... values) {
  const std::array<TextValue, sizeof...(Values)> converted{TextValue(values)...};
  return FillPlaceholders(text, std::span(converted));
}
