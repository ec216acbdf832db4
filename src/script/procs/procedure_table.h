// The procedures that scripts can call, by name. A world has one, which all its root environments share.
#pragma once

#include <memory>
#include <unordered_map>

#include "script/procs/proc.h"

namespace Game::Zamber {

class ProcedureTable {
 public:
  // Holds the built-in procedures.
  ProcedureTable();

  void Define(Symbol name, std::shared_ptr<IProc> proc) {
    procs_.insert_or_assign(name, Value(std::move(proc)));
  }

  const Value* Find(Symbol name) const {
    const auto found = procs_.find(name);
    return found != procs_.end() ? &found->second : nullptr;
  }

 private:
  std::unordered_map<Symbol, Value> procs_;
};

}  // namespace Game::Zamber
