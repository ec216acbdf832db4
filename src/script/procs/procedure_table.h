// The procedures that scripts can call, by name. A world has one, which all its root environments share.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "script/procs/proc.h"

namespace Game::Zamber {

class ProcedureTable {
 public:
  // Holds the built-in procedures.
  ProcedureTable();

  // One of the same name is replaced.
  void Define(Symbol name, std::shared_ptr<IProc> proc);

  // Every path that a script evaluates is asked for here first, so the places are found by a mask of the
  // symbol's hash rather than by a division. The pointer lasts until the next procedure is defined.
  const Value* Find(Symbol name) const {
    const std::int32_t entry = EntryOf(name);
    return entry != kFree ? &entries_[entry].second : nullptr;
  }

 private:
  static constexpr std::int32_t kFree = -1;

  std::int32_t EntryOf(Symbol name) const {
    for (std::size_t place = name.GetHashCode() & Mask();; place = (place + 1) & Mask()) {
      const std::int32_t entry = places_[place];
      if (entry == kFree || entries_[entry].first == name) return entry;
    }
  }

  std::size_t Mask() const { return places_.size() - 1; }
  void Place(std::int32_t entry);

  // In the order they were first defined.
  std::vector<std::pair<Symbol, Value>> entries_;
  // Indices into the entries by open addressing: a power of two in size, and never more than half full.
  std::vector<std::int32_t> places_ = std::vector<std::int32_t>(64, kFree);
};

}  // namespace Game::Zamber
