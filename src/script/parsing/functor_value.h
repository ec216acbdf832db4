// The recogniser of calls and their arguments: f(1, x: 2) gives the list of f, 1 and the pair of x and 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/parsing/state.h"
#include "script/value.h"

namespace Game::Zamber::Parsing::FunctorValue {

// Whether a path other than vec2 and vec3 comes next, with a parenthesis after it.
bool PeekIsFunctor(const State& state);

// Any value that can be an argument.
std::optional<Value> TryParse(State& state, bool defer);

// A path and its arguments; fails with the message for whichever is missing.
Value ParseCall(State& state, bool defer, const std::string& noPath = "Malformed functor expression",
                const std::string& noArgs = "Malformed functor args");

std::optional<Value> TryParseFunctorArgs(State& state, Symbol path, bool defer);
// The commas between the arguments are optional.
std::vector<Value> TryParseArgListUntil(State& state, TokenType end, bool defer);
std::optional<Value> TryParseKeyValPair(State& state, bool defer);

}  // namespace Game::Zamber::Parsing::FunctorValue
