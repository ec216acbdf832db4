// One data row of a sheet: a copy of its cells by column name, in the order of the header.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/csv/cell.h"

namespace CSV {

// Every key is trimmed before it is looked up, and a missing column reads as the missing cell.
class Row {
 public:
  using Entries = std::vector<std::pair<std::string, Cell>>;

  Row() = default;
  // A repeated name keeps its first place and takes the later cell.
  explicit Row(Entries entries);

  Cell Get(std::string_view key) const;
  Cell operator[](std::string_view key) const { return Get(key); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  std::string GetString(std::string_view key) const { return Get(key).StringValue; }
  int GetInt(std::string_view key, int defaultValue = 0) const { return Get(key).AsInt(defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) const {
    return Get(key).AsFloat(defaultValue);
  }
  bool GetBool(std::string_view key, bool defaultValue = false) const {
    return Get(key).AsBool(defaultValue);
  }

  std::vector<std::string> Keys() const;
  Entries GetCells() const { return data; }
  // This row without the column of exactly that name.
  Row Drop(std::string_view column) const;
  std::string ToString() const;

 private:
  const Cell* Find(std::string_view key) const;

  Entries data;
};

}  // namespace CSV
