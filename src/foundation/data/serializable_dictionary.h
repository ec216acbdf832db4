// A small dictionary that enumerates in the order of insertion, so that a saved file keeps its order, with a
// mirror list for serializers that know only lists. It has the standard maps' interface and stable
// references.
#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ProjectTools {

template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using key_type = TKey;
  using mapped_type = TValue;
  using value_type = std::pair<TKey, TValue>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  struct SerializedDictionaryKVPProps {
    SerializedDictionaryKVPProps() = default;
    SerializedDictionaryKVPProps(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
    SerializedDictionaryKVPProps(const value_type& pair) : Key(pair.first), Value(pair.second) {}
    operator value_type() const { return {Key.value(), Value}; }

    std::optional<TKey> Key;
    TValue Value{};
    int index = 0;
    // An earlier record has the same key, so this one is not in the dictionary.
    bool isKeyDuplicated = false;
  };

  // Stale between the two hooks, which alone touch it.
  std::vector<SerializedDictionaryKVPProps> dictionaryList;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  iterator find(const TKey& key) { return std::ranges::find(entries_, key, &value_type::first); }
  const_iterator find(const TKey& key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(const TKey& key) const { return find(key) != end(); }
  // Both throw std::out_of_range for an absent key.
  TValue& at(const TKey& key) { return ValueAt(find(key)); }
  const TValue& at(const TKey& key) const { return ValueAt(find(key)); }
  TValue& operator[](const TKey& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const TKey& key, Args&&... args) {
    if (const iterator found = find(key); found != end()) return {found, false};
    return {entries_.emplace(end(), key, TValue(std::forward<Args>(args)...)), true};
  }
  void insert_or_assign(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
  std::size_t erase(const TKey& key) {
    return entries_.remove_if([&](const value_type& entry) { return entry.first == key; });
  }

  bool operator==(const SerializableDictionary& other) const { return entries_ == other.entries_; }

  // Brings the list up to date: records keep their order, new keys go to the end and removed ones disappear.
  void OnBeforeSerialize() {
    for (const value_type& entry : entries_) {
      const auto record =
          std::ranges::find_if(dictionaryList, [&](const auto& r) { return r.Key == entry.first; });
      if (record == dictionaryList.end()) {
        dictionaryList.emplace_back(entry);
      } else {
        record->Value = entry.second;
      }
    }
    std::erase_if(dictionaryList, [&](const auto& record) { return !record.Key || !contains(*record.Key); });
    for (int index = 0; auto& record : dictionaryList) record.index = index++;
  }

  // Rebuilds the dictionary from the list; the first record of a key wins.
  void OnAfterDeserialize() {
    clear();
    std::erase_if(dictionaryList, [](const auto& record) { return !record.Key; });
    for (auto& record : dictionaryList)
      record.isKeyDuplicated = !try_emplace(*record.Key, record.Value).second;
  }

 private:
  auto& ValueAt(auto position) const {
    if (position == entries_.end()) throw std::out_of_range("The key is not in the dictionary.");
    return position->second;
  }

  std::list<value_type> entries_;
};

}  // namespace ProjectTools
