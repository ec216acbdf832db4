// A small map that keeps its keys in the order they first came.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game {

// Lookups walk the entries, which beats hashing for the few keys of a section or a table row. Where `Indexed`
// says so, the keys are found through a hash table once there are kIndexedFrom of them: a balance table may
// have thousands of columns or rows. Adding or erasing a key invalidates pointers and references to the
// values.
template <class Key, class T, bool Indexed = false>
class OrderedMap {
 public:
  using Entry = std::pair<Key, T>;
  static constexpr int kIndexedFrom = 16;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) {
    if (other.index_) index_ = std::make_unique<Index>(*other.index_);
  }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      entries_ = other.entries_;
      index_ = other.index_ ? std::make_unique<Index>(*other.index_) : nullptr;
    }
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  template <class K>
  const T* Find(const K& key) const {
    if constexpr (kHashable<K>) {
      if (index_) {
        const auto found = index_->find(key);
        return found != index_->end() ? &entries_[found->second].second : nullptr;
      }
    }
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
    return Append(std::move(key), std::move(value));
  }

  // For a key that the caller knows is not there yet, which spares the walk.
  T& Append(Key key, T value) {
    if (index_) index_->emplace(key, entries_.size());
    T& added = entries_.emplace_back(std::move(key), std::move(value)).second;
    if (Indexed && !index_ && size() >= kIndexedFrom) Reindex();
    return added;
  }

  T& operator[](const Key& key) {
    T* found = Find(key);
    return found ? *found : Append(key, T());
  }

  bool Erase(Key key) {
    if (std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) == 0) return false;
    Reindex();
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.reset();
  }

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
  // Text keys can be looked up by any text without making a string of it.
  struct Hash {
    using is_transparent = void;
    template <class K>
    std::size_t operator()(const K& key) const {
      if constexpr (std::is_same_v<Key, std::string>) {
        return std::hash<std::string_view>()(std::string_view(key));
      } else {
        return std::hash<Key>()(key);
      }
    }
  };
  using Index = std::unordered_map<Key, std::size_t, Hash, std::equal_to<>>;

  // A key of another type goes through the table only where it hashes as the keys do; any other walks.
  template <class K>
  static constexpr bool kHashable = std::is_same_v<K, Key> ||
                                    (std::is_same_v<Key, std::string> &&
                                     std::convertible_to<const K&, std::string_view>);

  void Reindex() {
    if (!Indexed || size() < kIndexedFrom) {
      index_.reset();
      return;
    }
    index_ = std::make_unique<Index>();
    index_->reserve(entries_.size());
    // The first of equal keys is the one that lookups find, as the walk would.
    for (std::size_t position = 0; position < entries_.size(); ++position)
      index_->emplace(entries_[position].first, position);
  }

  std::vector<Entry> entries_;
  std::unique_ptr<Index> index_;
};

}  // namespace Game
