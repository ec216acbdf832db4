/*
 * Reads field after field and gathers them into programs. Parse cuts the whole file into tokens
 * first, then ParsePrograms calls TryParseExpression until no field is left. The LeftHandPath
 * carries the scope from one field to the next, and the set of defined scopes decides whether a
 * path given as a value is assigned or cloned.
 */
#include "script/parsing/parser.h"

#include "script/keywords.h"
#include "script/parsing/expressions.h"
#include "script/parsing/functor_value.h"
#include "script/parsing/literals.h"
#include "script/parsing/when_clause.h"

namespace Game::Zamber::Parsing::Parser {

ParsedScript Parse(TextAssetFile& file) {
  Lexer lexer = Lexer::ReadFile(file);
  State state = State::Create(lexer);
  return {ParsePrograms(state), lexer.HasError()};
}

std::vector<Program> ParsePrograms(State& state) {
  std::vector<std::pair<Symbol, std::vector<Value>>> runs;
  LeftHandPath scopes;
  DefinedScopes defined;
  while (std::optional<Value> field = TryParseExpression(state, scopes, defined)) {
    const std::optional<Symbol> agent = scopes.GetCurrentAgentPath();
    if (!agent) continue;

    // Only neighbouring fields share a run: fields of A, A, B and A give three programs, which
    // keeps the order of the script.
    if (runs.empty() || runs.back().first != *agent) runs.push_back({*agent, {Keyword::kRoutine}});
    runs.back().second.push_back(std::move(*field));
    // Added only after the field is read, so the first field of a scope cannot clone that same
    // scope.
    defined.insert(scopes.GetAsString());
  }

  std::vector<Program> programs;
  for (auto& [agent, routine] : runs) programs.push_back({agent, List(std::move(routine))});
  return programs;
}

std::optional<Value> TryParseExpression(State& state, LeftHandPath& leftHandPath,
                                        const DefinedScopes& defined) {
  const std::optional<Symbol> field = leftHandPath.TryFindNextField(state);
  if (!field) return std::nullopt;

  if (const auto type = TryParseClauseType(state)) {
    return List({Keyword::kAssign, *field, ParseWhenClause(state, *type)});
  }
  if (!state.AdvanceIf(TokenType::Colon)) state.Fail("expected ':' or 'when' found " + state.CurrentValue());
  const std::optional<Value> value = TryParse(state, true);
  if (!value) state.Fail("expected expression");
  return List(
      {IsPreviouslyDefinedPath(*value, defined) ? Keyword::kClone : Keyword::kAssign, *field, *value});
}

std::optional<Value> TryParse(State& state, bool defer) {
  if (!FunctorValue::PeekIsFunctor(state)) return TryParseBasicType(state, defer);

  const Value call = FunctorValue::ParseCall(state, false);
  return defer ? Deferred(call) : call;
}

std::optional<Value> TryParseBasicType(State& state, bool defer) {
  // These two return at once, so such a literal is never deferred, and an operator after it is
  // left unread.
  if (auto truth = BoolValue::TryParse(state)) return truth;
  if (auto text = StringValue::TryParse(state)) return text;

  // Only the second token tells arithmetic from a plain value, so the first operand must be a single token.
  if (NumExpr::IsOperator(state.Peek(1).Value)) {
    // Read with defer off, since the expression is wrapped here as a whole.
    const std::optional<Value> arithmetic = NumExpr::TryParse(state, false);
    return arithmetic && defer ? Deferred(*arithmetic) : arithmetic;
  }
  return NumExpr::TryParseValue(state, defer);
}

// A path read with `defer` comes as (defer PATH), so the path is looked for inside that form too.
// A deferred call has no symbol there and gives false.
bool IsPreviouslyDefinedPath(const Value& expr, const DefinedScopes& defined) {
  const Symbol* path = expr.If<Symbol>();
  if (const List* form = expr.If<List>(); form && form->items().size() >= 2) {
    const Symbol* head = form->items()[0].If<Symbol>();
    if (head && head->StartsWith(Keyword::kDefer)) path = form->items()[1].If<Symbol>();
  }
  return path && defined.contains(path->AsDottedString());
}

}  // namespace Game::Zamber::Parsing::Parser
