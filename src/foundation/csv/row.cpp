/*
 * Builds a row whose column names are unique, then answers lookups by a linear search in column
 * order.
 */
#include "foundation/csv/row.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace CSV {

Row::Row(Entries entries) {
  // A sheet may have thousands of columns, whose repeated names are then found through a table.
  constexpr std::size_t kIndexedFrom = 16;
  // Holds positions rather than iterators, because appending to `data` may move its elements.
  std::unordered_map<std::string, std::size_t> places;
  for (auto& [name, cell] : entries) {
    std::string key = ColumnKey(name);
    auto earlier = data.end();
    if (entries.size() >= kIndexedFrom) {
      // data.size() is the position a new key is about to take, so the append below must follow
      // for the table to stay right.
      if (const auto [place, isNew] = places.try_emplace(key, data.size()); !isNew) {
        earlier = data.begin() + static_cast<std::ptrdiff_t>(place->second);
      }
    } else {
      earlier = std::ranges::find(data, key, &Entries::value_type::first);
    }
    if (earlier == data.end()) {
      data.emplace_back(std::move(key), std::move(cell));
    } else {
      // The cells a=1, b=2, a=3 become a=3, b=2.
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
  // Compares the name as given, without the trimming that Find does.
  std::erase_if(rest.data, [&](const auto& entry) { return entry.first == column; });
  return rest;
}

std::string Row::ToString() const {
  std::string text;
  for (const auto& [name, cell] : data) text += name + ": " + cell.StringValue + " ";
  return text;
}

// The pointer leads into `data` and holds only until the row changes; Get hands out a copy
// instead.
const Cell* Row::Find(std::string_view key) const {
  const auto found = std::ranges::find(data, ColumnKey(Trim(key)), &Entries::value_type::first);
  return found == data.end() ? nullptr : &found->second;
}

}  // namespace CSV
