/*
 * Fills the table with the built-in procedures and keeps two structures in step: the entries, and
 * an open-addressed index of places that lookups probe. Entries are never removed, so a probe can
 * stop at the first free place.
 */
#include "script/procs/procedure_table.h"

#include "script/procs/builtins.h"

namespace Game::Zamber {

ProcedureTable::ProcedureTable() {
  Define("+", std::make_shared<Add>());
  Define("-", std::make_shared<Sub>());
  Define("*", std::make_shared<Mul>());
  Define("/", std::make_shared<Div>());
  Define("<", std::make_shared<LessThan>());
  Define(">", std::make_shared<GreaterThan>());
  Define("<=", std::make_shared<LessThanOrEqual>());
  Define(">=", std::make_shared<GreaterThanOrEqual>());
  Define("==", std::make_shared<Equal>());
  Define("is", std::make_shared<Equal>());
  Define("Print", std::make_shared<Print>());
  Define("and", std::make_shared<And>());
  Define("or", std::make_shared<Or>());
  Define("not", std::make_shared<Not>());
}

void ProcedureTable::Define(Symbol name, std::shared_ptr<IProc> proc) {
  if (const std::int32_t entry = EntryOf(name); entry != kFree) {
    // The entry keeps its index, so the places need no change.
    entries_[entry].second = Value(std::move(proc));
    return;
  }

  entries_.emplace_back(name, Value(std::move(proc)));
  if (2 * entries_.size() <= places_.size()) {
    Place(static_cast<std::int32_t>(entries_.size() - 1));
    return;
  }
  // The 33rd entry takes 64 places to 128; the mask changes with the size, so every entry is
  // placed anew.
  places_.assign(2 * places_.size(), kFree);
  for (std::size_t entry = 0; entry < entries_.size(); ++entry) Place(static_cast<std::int32_t>(entry));
}

void ProcedureTable::Place(std::int32_t entry) {
  std::size_t place = entries_[entry].first.GetHashCode() & Mask();
  while (places_[place] != kFree) place = (place + 1) & Mask();
  places_[place] = entry;
}

}  // namespace Game::Zamber
