// The GL copies of assets, each kept for as long as its original lives, whichever world that belongs to.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

inline namespace Engine {

namespace Gl {

template <class Copy>
class MirrorCache {
 public:
  // `arguments` construct the copy when there is none yet.
  template <class... Arguments>
  Copy& Of(const std::shared_ptr<const void>& original, Arguments&&... arguments) {
    Entry& entry = entries_[original.get()];
    // An expired entry was for an earlier asset at the same address.
    if (entry.original.expired())
      entry = {original, std::make_unique<Copy>(std::forward<Arguments>(arguments)...)};
    return *entry.copy;
  }

  void DropExpired() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.original.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const void> original;
    std::unique_ptr<Copy> copy;
  };

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace Gl

}  // namespace Engine
