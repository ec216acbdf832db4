/*
 * Reads calls by recursion: an argument can be a call itself, and its arguments come back through
 * the same functions. Calls and named arguments are recognised by looking ahead; once the
 * parenthesis or colon is seen, a missing part fails the parse instead of giving none. The code
 * relies on Fail not returning, as nothing follows it where a value is due.
 */
#include "script/parsing/functor_value.h"

#include "script/parsing/expressions.h"
#include "script/parsing/literals.h"

namespace Game::Zamber::Parsing::FunctorValue {
namespace {

Value ParseArgument(State& state, bool defer) {
  if (auto value = TryParse(state, defer)) return std::move(*value);
  state.Fail("Expected value, path or input field");
}

}  // namespace

bool PeekIsFunctor(const State& state) {
  const int pathSize = SymbolValue::PeekPathSize(state);
  return pathSize > 0 && state.Peek(pathSize).Is(TokenType::OpenParen) && !state.Current().Is("vec2", true) &&
         !state.Current().Is("vec3", true);
}

std::optional<Value> TryParse(State& state, bool defer) {
  if (auto truth = BoolValue::TryParse(state)) return truth;
  if (auto text = StringValue::TryParse(state)) return text;
  // Calls have to be tested before arithmetic, which takes a path as an operand of its own.
  if (PeekIsFunctor(state)) return ParseCall(state, defer);
  if (auto arithmetic = NumExpr::TryParse(state, defer)) return arithmetic;
  return SymbolValue::TryParse(state, defer);
}

Value ParseCall(State& state, bool defer, const std::string& noPath, const std::string& noArgs) {
  const std::optional<Symbol> path = SymbolValue::TryParsePath(state);
  if (!path) state.Fail(noPath);
  if (auto call = TryParseFunctorArgs(state, *path, defer)) return std::move(*call);
  state.Fail(noArgs);
}

std::optional<Value> TryParseFunctorArgs(State& state, Symbol path, bool defer) {
  if (!state.AdvanceIf(TokenType::OpenParen)) return std::nullopt;

  // Held until the return, so that it spans the calls nested in the arguments.
  const NestingLevel level = state.Nest();
  std::vector<Value> call = TryParseArgListUntil(state, TokenType::CloseParen, defer);
  state.Consume(TokenType::CloseParen);
  // The path becomes the head of the list, so f() gives a list of f alone.
  call.insert(call.begin(), path);
  return List(std::move(call));
}

std::vector<Value> TryParseArgListUntil(State& state, TokenType end, bool defer) {
  std::vector<Value> arguments;
  while (!state.Matches(end)) {
    // The pair is tried first, because ParseArgument would take the name for a path.
    std::optional<Value> named = TryParseKeyValPair(state, defer);
    arguments.push_back(named ? std::move(*named) : ParseArgument(state, defer));
    // With no comma needed, blanks decide: f(1 -2) has two arguments, as -2 is one token, and f(1
    // - 2) has one.
    state.AdvanceIf(TokenType::Comma);
  }
  return arguments;
}

std::optional<Value> TryParseKeyValPair(State& state, bool defer) {
  if (!state.MatchForward({{TokenType::Symbol, TokenType::Colon}})) return std::nullopt;

  const Symbol name = SymbolValue::RequireSymbolString(state, "key name");
  state.Consume(TokenType::Colon);
  return NamedArgument(name, ParseArgument(state, defer));
}

}  // namespace Game::Zamber::Parsing::FunctorValue
