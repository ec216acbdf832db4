// The recognisers of arithmetic and boolean expressions, which turn 2 * x + 1 into (+ (* 2 x) 1).
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "script/parsing/state.h"
#include "script/value.h"

namespace Game::Zamber::Parsing {

namespace Utils {

struct Operator {
  std::string_view name;
  // Higher binds tighter; operators of one priority group to the left.
  int priority = 0;
  int numOperands = 2;
};

// What sets one kind of expression apart from another.
struct Args {
  std::span<const Operator> operators;
  std::function<std::optional<Value>(State&)> TryParseValue;

  const Operator* FindOperator(std::string_view text) const;
};

// The expression ends before a second operand in a row, and before a parenthesis that it did not open. One
// that lacks an operand or a closing parenthesis is logged and gives none.
std::optional<Value> TryParseValueExpr(State& state, const Args& args);

}  // namespace Utils

namespace NumExpr {

bool IsOperator(std::string_view text);
std::optional<Value> TryParseValue(State& state, bool defer);
std::optional<Value> TryParse(State& state, bool defer);

}  // namespace NumExpr

namespace BoolExpr {

std::optional<Value> TryParseValue(State& state, bool defer);
std::optional<Value> TryParse(State& state, bool defer);

}  // namespace BoolExpr

}  // namespace Game::Zamber::Parsing
