// Lookups in the player's lists and tables. Keys and levels come from files, so none is trusted to be there.
#pragma once

#include <algorithm>
#include <vector>

namespace Ostrel {

// The first element whose `member` equals `key`, or none.
template <class List, class Key, class Member>
auto* FindBy(List& list, Member member, const Key& key) {
  const auto found = std::ranges::find(list, key, member);
  return found != list.end() ? &*found : nullptr;
}

// None for an index out of range.
template <class T>
const T* ElementAt(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// The entry of a table that begins with level 1; none for a level outside it.
template <class T>
const T* AtLevel(const std::vector<T>& table, int level) {
  return level > 0 ? ElementAt(table, level - 1) : nullptr;
}

// The same, taking level 0 for the first and any beyond the table for the last; 0 for a negative level.
template <class T>
T AtNearestLevel(const std::vector<T>& table, int level) {
  if (level < 0 || table.empty()) return {};
  return table[std::clamp<std::size_t>(level, 1, table.size()) - 1];
}

}  // namespace Ostrel
