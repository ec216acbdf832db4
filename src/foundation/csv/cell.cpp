/*
 * A cell's type is guessed from its text alone, and the conversions check that type before they
 * parse, so a mismatch gives the caller's default.
 */
#include "foundation/csv/cell.h"

#include "foundation/text/parsing.h"
#include "foundation/text/unicode.h"

namespace CSV {
namespace {

std::optional<bool> TryParseBool(std::string_view text) {
  if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "yes")) return true;
  if (EqualsIgnoreCase(text, "false") || EqualsIgnoreCase(text, "no")) return false;
  return std::nullopt;
}

}  // namespace

// This checks the characters, not that a value is there: "-" and "." pass as well, while "1,2,3"
// fails for its second point.
bool IsValidNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  int points = 0;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character == '.' || character == ',') {
      ++points;
    } else if (!IsDigit(character)) {
      return false;
    }
  }
  return points <= 1;
}

CellType GuessValueType(std::string_view text) {
  // Numbers are tried first, so empty text is a Number. None is never guessed; it marks only a
  // cell that is not there.
  if (IsValidNumber(text)) return CellType::Number;
  return TryParseBool(text).has_value() ? CellType::Bool : CellType::String;
}

int Cell::AsInt(int defaultValue) const {
  if (Type != CellType::Number) return defaultValue;
  return TryParseInt(StringValue, NumberStyle::Plain).value_or(defaultValue);
}

float Cell::AsFloat(float defaultValue) const {
  if (Type != CellType::Number) return defaultValue;
  return TryParseFloat(StringValue, NumberStyle::Plain).value_or(defaultValue);
}

bool Cell::AsBool(bool defaultValue) const {
  // A Number is not read as a truth value, so "1" gives the default.
  return Type == CellType::Bool ? TryParseBool(StringValue).value_or(defaultValue) : defaultValue;
}

std::variant<std::string, float, bool> Cell::AsValue() const {
  if (Type == CellType::Number) return AsFloat();
  if (Type == CellType::Bool) return AsBool();
  return StringValue;
}

}  // namespace CSV
