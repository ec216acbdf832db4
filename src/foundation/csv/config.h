// The dialect of the game's sheets.
#pragma once

#include <string>
#include <string_view>

#include "foundation/text/strings.h"

namespace CSV {

struct CSVConfig {
  static constexpr char Separator = ',';
  // Only switches the in-quotes mode; it is never part of a field.
  static constexpr char Quote = '"';
  static constexpr char Comment = '#';
  // The text of a cell that is not there.
  static constexpr std::string_view None = "";
  static constexpr bool CaseSensitive = true;
};

// A column's name as it is compared.
inline std::string ColumnKey(std::string_view name) {
  return CSVConfig::CaseSensitive ? std::string(name) : ToLower(Trim(name));
}

}  // namespace CSV
