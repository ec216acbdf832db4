/*
 * Turns a clause into one deferred `when` form. TryParseClauseType passes the opening words, then
 * ParseWhenClause reads the event id and the optional condition, and ParseWhenScope sorts the
 * block into its three lists of steps. The parts are read with defer off, because the finished
 * form is deferred as a whole.
 */
#include "script/parsing/when_clause.h"

#include "script/keywords.h"
#include "script/parsing/expressions.h"
#include "script/parsing/functor_value.h"
#include "script/parsing/literals.h"

namespace Game::Zamber::Parsing::Parser {
namespace {

Symbol ParseEventId(State& state, WhenClauseType type) {
  // `asap` names no event, so nothing is read and the clause hangs on a status of its own.
  if (type == WhenClauseType::ASAP) return "Status.Always";

  const std::optional<Symbol> id = SymbolValue::TryParsePath(state);
  if (!id) state.Fail("invalid event id (in where clause)");
  const bool isStatus = id->Matches(0, "Status");
  if (id->Length() != 2 || !(isStatus || id->Matches(0, "Event"))) {
    state.Fail(
        "invalid event id path (in where clause)\n\texpected Event.<EventName> or Status.<StatusFlagName>");
  }
  // The path is already checked, so `when Status.Idle` keeps it, while `when not Status.Idle` goes
  // on to become Status.Not.Idle.
  if (type == WhenClauseType::When) return *id;

  if (!isStatus) state.Fail("negation only works on Status flags (in where clause)");
  return "Status.Not." + id->Last();
}

Value ParseAction(State& state) {
  return FunctorValue::ParseCall(state, false, "invalid action path", "invalid action args");
}

Value IntoRoutine(std::vector<Value> steps) {
  // An empty list of steps stays an empty list, without the keyword.
  if (!steps.empty()) steps.insert(steps.begin(), Keyword::kRoutine);
  return List(std::move(steps));
}

}  // namespace

std::optional<WhenClauseType> TryParseClauseType(State& state) {
  if (state.AdvanceIf("asap")) return WhenClauseType::ASAP;
  if (!state.AdvanceIf("when")) return std::nullopt;
  return state.AdvanceIf("not") ? WhenClauseType::WhenNot : WhenClauseType::When;
}

Value ParseWhenClause(State& state, WhenClauseType type) {
  const Symbol id = ParseEventId(state, type);
  // Without an `if` the condition is the constant true, so the form has the same number of items
  // either way.
  std::optional<Value> condition = state.AdvanceIf("if") ? BoolExpr::TryParse(state, false) : Value(true);
  if (!condition) state.Fail("invalid if condition (in where clause)");
  return ParseWhenScope(state, id, std::move(*condition));
}

Value ParseWhenScope(State& state, Symbol evtId, Value cond) {
  std::vector<Value> all, first, main;
  std::optional<Value> wait;

  state.Consume(TokenType::OpenBrace);
  // Stopping at the end of the tokens too lets Consume report a block that was never closed.
  while (!state.Matches(TokenType::CloseBrace, TokenType::EndOfStream)) {
    if (auto amount = TryParseWaitCommand(state, false)) {
      wait = std::move(amount);
    } else if (const auto allCalls = TryParseScope(state, "all", "Other")) {
      all.insert(all.end(), allCalls->begin(), allCalls->end());
    } else if (const auto firstCalls = TryParseScope(state, "first", "Other")) {
      first.insert(first.end(), firstCalls->begin(), firstCalls->end());
    } else {
      main.push_back(ParseAction(state));
    }
  }
  state.Consume(TokenType::CloseBrace);

  // Added before IntoRoutine, so a block with nothing but `wait 2` still gives (routine 2). With
  // calls a and b around that wait, the 2 comes after both.
  if (wait) main.push_back(std::move(*wait));
  return Deferred(List({Keyword::kWhen, evtId, std::move(cond), IntoRoutine(std::move(all)),
                        IntoRoutine(std::move(first)), IntoRoutine(std::move(main))}));
}

std::optional<Value> TryParseWaitCommand(State& state, bool defer) {
  // The type is tested first because AdvanceIf compares only the text, and a quoted "wait" is not
  // a command.
  if (!state.Matches(TokenType::Symbol) || !state.AdvanceIf("wait")) return std::nullopt;
  return NumExpr::TryParse(state, defer);
}

std::optional<std::vector<Value>> TryParseScope(State& state, std::string_view scopeName,
                                                std::string_view onWhat) {
  // Both words are checked before either is passed, so a call that merely begins with `all` is
  // left whole for ParseAction. The scope name must match in letter case; the second word need
  // not.
  if (!state.Current().Is(scopeName) || !state.Peek(1).Is(onWhat, true)) return std::nullopt;
  state.Advance();
  state.Advance();

  // An empty block gives an empty list, which the caller can tell from no block at all.
  std::vector<Value> calls;
  state.Consume(TokenType::OpenBrace);
  while (!state.Matches(TokenType::CloseBrace, TokenType::EndOfStream)) calls.push_back(ParseAction(state));
  state.Consume(TokenType::CloseBrace);
  return calls;
}

}  // namespace Game::Zamber::Parsing::Parser
