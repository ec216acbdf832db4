// The list that a frame walks: items in the order they joined, which may join and leave during a walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline namespace Engine {

// An item's place in one ActiveList, kept in the item so that leaving takes constant time.
struct ListPlace {
  std::int32_t index = -1;

  bool listed() const { return index >= 0; }
};

template <class T>
class ActiveList {
 public:
  void Add(T& item, ListPlace& place) {
    if (place.listed()) return;
    if (holes_ > entries_.size() / 2) Compact();
    place.index = static_cast<std::int32_t>(entries_.size());
    entries_.push_back({&item, &place});
  }

  void Remove(ListPlace& place) {
    if (!place.listed()) return;
    entries_[place.index] = {};
    place.index = -1;
    ++holes_;
  }

  // Visits the items that were listed when the walk began and still are.
  template <class F>
  void ForEach(F&& visit) {
    if (holes_ > entries_.size() / 4) Compact();
    const Walk walk(walks_);
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (i + kReadAhead < count) ReadAhead(entries_[i + kReadAhead].item);
      if (i + kReadAhead / 2 < count) ReadObjectAhead(entries_[i + kReadAhead / 2].item);
      if (T* item = entries_[i].item) visit(*item);
    }
  }

  std::size_t size() const { return entries_.size() - holes_; }
  bool empty() const { return size() == 0; }

 private:
  // Items lie scattered over the heap, and waiting for each in turn is most of what a long walk costs; asking
  // for them a few places early lets those waits overlap.
  static constexpr std::size_t kReadAhead = 8;

  static void ReadAhead(const T* item) {
    if (item) __builtin_prefetch(item);
  }

  // A component's object is a second wait, which can begin once the component itself has come in. An item
  // that reads elsewhere than its object says what to ask for instead.
  static void ReadObjectAhead(const T* item) {
    if constexpr (requires { item->ReadAhead(); }) {
      if (item) item->ReadAhead();
    } else if constexpr (requires { item->object().ReadAhead(); }) {
      if (item) item->object().ReadAhead();
    }
  }

  struct Entry {
    T* item = nullptr;
    ListPlace* place = nullptr;
  };

  struct Walk {
    explicit Walk(int& walks) : count(++walks) {}
    ~Walk() { --count; }
    int& count;
  };

  void Compact() {
    if (walks_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.item; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].place->index = static_cast<std::int32_t>(i);
    holes_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
  int walks_ = 0;
};

}  // namespace Engine
