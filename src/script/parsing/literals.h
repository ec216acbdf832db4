// The recognisers of numbers, vectors, paths, texts and truth words.
//
// Every recogniser either gives a value and leaves the cursor after it, or gives none and leaves the cursor
// alone. Once it has committed to a form, malformed input fails the parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/parsing/state.h"
#include "script/value.h"

namespace Game::Zamber::Parsing {

// (defer value): what a field stores in order to evaluate the value each time it is read.
Value Deferred(Value value);

namespace NumericValue {

// A number, which is always a float, or a vector.
std::optional<Value> TryParse(State& state);

// 3 for a number with a decimal point, which the lexer cuts in two; otherwise 1, or 0 for no number.
int NumberAcceptedTokenCount(const State& state);
std::optional<float> TryParseNumber(State& state);

bool PeekVec(const State& state);
// Fails on any other name that a parenthesis follows, so calls cannot stand inside arithmetic.
std::optional<Value> TryParseVec(State& state);

}  // namespace NumericValue

namespace SymbolValue {

// In tokens, a dot at the end included.
int PeekPathSize(const State& state);
// The input field <speed> gives the path Input.speed.
std::optional<Symbol> TryParsePath(State& state);
std::optional<Value> TryParse(State& state, bool defer);
std::string RequireSymbolString(State& state, std::string_view expected);

}  // namespace SymbolValue

namespace StringValue {
std::optional<Value> TryParse(State& state);
}

namespace BoolValue {
std::optional<Value> TryParse(State& state);
}

}  // namespace Game::Zamber::Parsing
