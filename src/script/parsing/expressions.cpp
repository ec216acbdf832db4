/*
 * Reads infix text in two passes: a shunting-yard walk puts operands and operators in postfix
 * order, and a second walk folds them into nested lists with the operator at the head. Arithmetic
 * and boolean expressions share both passes and differ only in their operator table and in the
 * function that reads one operand. A boolean operand can itself be a whole arithmetic expression,
 * read by a walk of its own.
 */
#include "script/parsing/expressions.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "script/parsing/literals.h"

namespace Game::Zamber::Parsing {
namespace {

using Utils::Operator;

constexpr Operator kArithmetic[] = {{"+", 1}, {"-", 1}, {"*", 2}, {"/", 2}};

// Scripts rely on these priorities: `and` binds no tighter than `or`, and `not` tighter than a comparison.
constexpr Operator kBoolean[] = {{"and", 0}, {"or", 0}, {"not", 3, 1}, {"<", 1}, {">", 1},
                                 {"<=", 1},  {">=", 1}, {"==", 1},     {"is", 1}};

// Stands for an open parenthesis among the waiting operators.
constexpr const Operator* kParenthesis = nullptr;

using Postfix = std::vector<std::variant<Value, const Operator*>>;

// The shunting-yard walk. A parenthesis that is never closed stays in the result.
Postfix ReadPostfix(State& state, const Utils::Args& args) {
  Postfix output;
  std::vector<const Operator*> waiting;
  // Moves the waiting operators that bind at least as tightly to the output. Equal priority
  // counts, so a - b - c becomes (- (- a b) c); in 1 + 2 * x the + has 1, less than 2, and waits
  // for the product. The parenthesis is null and must be tested before the priority is read.
  const auto release = [&](int leastPriority) {
    for (; !waiting.empty() && waiting.back() != kParenthesis && waiting.back()->priority >= leastPriority;
         waiting.pop_back()) {
      output.emplace_back(waiting.back());
    }
  };

  // Counts only the parentheses opened in this walk, so in f(2 * x) the closing one is left for
  // the call.
  int depth = 0;
  bool afterOperand = false;
  while (!state.IsAtEnd()) {
    // Operators go first, since a word such as `and` could otherwise be read as a path.
    if (const Operator* op = args.FindOperator(state.CurrentValue())) {
      state.Advance();
      release(op->priority);
      waiting.push_back(op);
      afterOperand = false;
    } else if (state.AdvanceIf(TokenType::OpenParen)) {
      waiting.push_back(kParenthesis);
      ++depth;
      afterOperand = false;
    } else if (depth > 0 && state.AdvanceIf(TokenType::CloseParen)) {
      release(0);
      waiting.pop_back();
      --depth;
      afterOperand = true;
    } else {
      // A second operand in a row is not even tried, because trying would consume it.
      std::optional<Value> operand = afterOperand ? std::nullopt : args.TryParseValue(state);
      if (!operand) break;
      output.emplace_back(std::move(*operand));
      afterOperand = true;
    }
  }
  output.insert(output.end(), waiting.rbegin(), waiting.rend());
  return output;
}

std::optional<Value> IntoPrefix(const Postfix& postfix, State& state) {
  std::vector<Value> stack;
  for (const auto& item : postfix) {
    if (const Value* operand = std::get_if<Value>(&item)) {
      stack.push_back(*operand);
      continue;
    }

    const Operator* op = std::get<const Operator*>(item);
    if (op == kParenthesis || std::ssize(stack) < op->numOperands) {
      Log::Error("Invalid expression");
      return std::nullopt;
    }
    std::vector<Value> form{Symbol(op->name)};
    form.insert(form.end(), stack.end() - op->numOperands, stack.end());
    stack.resize(stack.size() - op->numOperands);

    const List list(std::move(form));
    // A long chain nests without any parenthesis: 1 + 1 + 1 + 1 makes lists three deep, so the
    // depth is checked for each list built.
    state.CheckNesting(list.depth());
    stack.push_back(list);
  }
  // Nothing was read, which is not logged: the caller may still try another form.
  if (stack.empty()) return std::nullopt;
  return stack.back();
}

}  // namespace

// The pointer leads into the table, which has to outlive the postfix that holds it.
const Operator* Utils::Args::FindOperator(std::string_view text) const {
  const auto found = std::ranges::find(operators, text, &Operator::name);
  return found != operators.end() ? &*found : nullptr;
}

std::optional<Value> Utils::TryParseValueExpr(State& state, const Args& args) {
  return IntoPrefix(ReadPostfix(state, args), state);
}

bool NumExpr::IsOperator(std::string_view text) { return Utils::Args{kArithmetic}.FindOperator(text); }

std::optional<Value> NumExpr::TryParseValue(State& state, bool defer) {
  if (auto numeric = NumericValue::TryParse(state)) return numeric;
  return SymbolValue::TryParse(state, defer);
}

std::optional<Value> NumExpr::TryParse(State& state, bool defer) {
  return Utils::TryParseValueExpr(state, {kArithmetic, [=](State& s) { return TryParseValue(s, defer); }});
}

std::optional<Value> BoolExpr::TryParseValue(State& state, bool defer) {
  if (auto truth = BoolValue::TryParse(state)) return truth;
  if (auto text = StringValue::TryParse(state)) return text;
  if (auto path = SymbolValue::TryParse(state, defer)) return path;
  return NumExpr::TryParse(state, defer);
}

std::optional<Value> BoolExpr::TryParse(State& state, bool defer) {
  return Utils::TryParseValueExpr(state, {kBoolean, [=](State& s) { return TryParseValue(s, defer); }});
}

}  // namespace Game::Zamber::Parsing
