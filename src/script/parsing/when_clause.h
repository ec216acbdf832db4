// The recogniser of `when` and `asap` clauses, an agent's reactions to events and status flags.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "script/parsing/state.h"
#include "script/value.h"

namespace Game::Zamber::Parsing::Parser {

enum class WhenClauseType { When, ASAP, WhenNot };

// Reads the words that open a clause, if they come next.
std::optional<WhenClauseType> TryParseClauseType(State& state);

// What follows those words, as (defer (when ID COND ALL FIRST MAIN)).
Value ParseWhenClause(State& state, WhenClauseType type);
// The block. Only its last wait counts, and ends MAIN wherever it was written.
Value ParseWhenScope(State& state, Symbol evtId, Value cond);

// The amount of a `wait`.
std::optional<Value> TryParseWaitCommand(State& state, bool defer);
// The calls of a block such as `all Other { ... }`.
std::optional<std::vector<Value>> TryParseScope(State& state, std::string_view scopeName,
                                                std::string_view onWhat);

}  // namespace Game::Zamber::Parsing::Parser
