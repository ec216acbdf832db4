// Strict number parsing: the whole text must be the number, and "." is the decimal point.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

// Text that is not the number or the enum member it was expected to be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class NumberStyle {
  // White space around it, a sign and digits; a float may also have a decimal point and an exponent.
  Standard,
  // A sign, digits and a decimal point, and nothing else. An integer may have only zeros after the point.
  Plain,
};

// None for malformed text and for a value that the type cannot hold.
std::optional<int> TryParseInt(std::string_view text, NumberStyle style = NumberStyle::Standard);
std::optional<float> TryParseFloat(std::string_view text, NumberStyle style = NumberStyle::Standard);

// The same, throwing FormatError.
int ParseInt(std::string_view text, NumberStyle style = NumberStyle::Standard);
float ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Standard);
