/*
 * Both Try parsers lead to Convert, which accepts a text only when the number fills all of it, and
 * the throwing versions turn their empty result into a FormatError. Standard style trims white
 * space first, while Plain style passes the text on as it is, so a stray blank makes it fail.
 */
#include "foundation/text/parsing.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "foundation/text/strings.h"

namespace {

// std::from_chars takes no plus sign, but does take "inf" and "nan", so the opening is checked here.
template <class Number, class... Format>
std::optional<Number> Convert(std::string_view text, Format... format) {
  const std::size_t firstDigit = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  // The first digit or point must directly follow the optional sign. This refuses "+-5", where it
  // is at 2 instead of 1, and also empty text, so front() below has a character to read.
  if (text.find_first_of("0123456789.") != firstDigit) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);

  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text, NumberStyle style) {
  if (style == NumberStyle::Standard) return Convert<int>(Trim(text));

  const std::size_t point = text.find('.');
  if (point == text.npos) return Convert<int>(text);
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(point + 1);
  if (fraction.find_first_not_of('0') != text.npos) return std::nullopt;
  // "-.0" has no whole digits to convert but still means 0, while "." alone falls through and
  // fails on the empty whole part. "5." gives 5.
  if (!fraction.empty() && (whole.empty() || whole == "-" || whole == "+")) return 0;
  return Convert<int>(whole);
}

std::optional<float> TryParseFloat(std::string_view text, NumberStyle style) {
  const bool plain = style == NumberStyle::Plain;
  const auto format = plain ? std::chars_format::fixed : std::chars_format::general;
  if (!plain) text = Trim(text);
  if (const auto value = Convert<float>(text, format)) return value;

  // A number too close to zero for a float is zero, not malformed.
  const auto wide = Convert<double>(text, format);
  // "1e-50" does not fit a float but reads as a double below 1, so it gives 0. "1e50" is just as
  // unfit but large, so it gives nothing.
  return wide && std::abs(*wide) < 1 ? std::optional(0.0f) : std::nullopt;
}

int ParseInt(std::string_view text, NumberStyle style) {
  if (const auto value = TryParseInt(text, style)) return *value;
  throw FormatError(fmt::format("'{}' is not a whole number.", text));
}

float ParseFloat(std::string_view text, NumberStyle style) {
  if (const auto value = TryParseFloat(text, style)) return *value;
  throw FormatError(fmt::format("'{}' is not a number.", text));
}
