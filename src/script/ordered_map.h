// A small map that keeps its keys in the order they first came.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Game {

// Lookups walk the entries, which beats hashing for the few keys of a section or a table row. Adding or
// erasing a key invalidates pointers and references to the values.
template <class Key, class T>
class OrderedMap {
 public:
  using Entry = std::pair<Key, T>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  template <class K>
  const T* Find(const K& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class K>
  T* Find(const K& key) {
    return const_cast<T*>(std::as_const(*this).Find(key));
  }

  // A key that is already there keeps its place.
  T& Set(Key key, T value) {
    if (T* found = Find(key)) return *found = std::move(value);
    return entries_.emplace_back(std::move(key), std::move(value)).second;
  }

  // For a key that the caller knows is not there yet, which spares the walk.
  T& Append(Key key, T value) { return entries_.emplace_back(std::move(key), std::move(value)).second; }

  T& operator[](const Key& key) {
    T* found = Find(key);
    return found ? *found : entries_.emplace_back(key, T()).second;
  }

  bool Erase(Key key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { entries_.clear(); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Game
