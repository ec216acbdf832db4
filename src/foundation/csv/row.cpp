#include "foundation/csv/row.h"

#include <algorithm>

namespace CSV {

Row::Row(Entries entries) {
  for (auto& [name, cell] : entries) {
    std::string key = ColumnKey(name);
    const auto earlier = std::ranges::find(data, key, &Entries::value_type::first);
    if (earlier == data.end()) {
      data.emplace_back(std::move(key), std::move(cell));
    } else {
      earlier->second = std::move(cell);
    }
  }
}

Cell Row::Get(std::string_view key) const {
  const Cell* cell = Find(key);
  return cell ? *cell : Cell();
}

std::vector<std::string> Row::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : data) keys.push_back(entry.first);
  return keys;
}

Row Row::Drop(std::string_view column) const {
  Row rest = *this;
  std::erase_if(rest.data, [&](const auto& entry) { return entry.first == column; });
  return rest;
}

std::string Row::ToString() const {
  std::string text;
  for (const auto& [name, cell] : data) text += name + ": " + cell.StringValue + " ";
  return text;
}

const Cell* Row::Find(std::string_view key) const {
  const auto found = std::ranges::find(data, ColumnKey(Trim(key)), &Entries::value_type::first);
  return found == data.end() ? nullptr : &found->second;
}

}  // namespace CSV
