// One field of a sheet: its text and the type guessed from it. Text of another type converts to the default.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "foundation/csv/config.h"

namespace CSV {

enum class CellType { None, String, Number, Bool };

// An optional minus sign, then digits with at most one "." or ","; the empty text counts too.
bool IsValidNumber(std::string_view text);
CellType GuessValueType(std::string_view text);

// By default, the cell of a missing column or position.
struct Cell {
  CellType Type = CellType::None;
  std::string StringValue{CSVConfig::None};

  int AsInt(int defaultValue = 0) const;
  float AsFloat(float defaultValue = 0) const;
  bool AsBool(bool defaultValue = false) const;
  std::variant<std::string, float, bool> AsValue() const;
};

}  // namespace CSV
