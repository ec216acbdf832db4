/*
 * Follows the braces of a script to give a field its full path. An open brace keeps one entry,
 * which may hold several segments, so the scope of A.B { is closed by a single brace. The entries,
 * outermost first, are put before the path of the field.
 */
#include "script/parsing/left_hand_path.h"

#include <algorithm>

#include "engine/core/log.h"
#include "script/parsing/literals.h"

namespace Game::Zamber::Parsing::Parser {

bool LeftHandPath::Pop() {
  if (lvaluePaths_.empty()) return false;
  lvaluePaths_.pop_back();
  return true;
}

std::vector<std::string> LeftHandPath::GetAsArray(Symbol leftmost) const {
  std::vector<std::string> segments;
  for (const Symbol scope : lvaluePaths_)
    segments.insert(segments.end(), scope.Path().begin(), scope.Path().end());
  segments.insert(segments.end(), leftmost.Path().begin(), leftmost.Path().end());
  return segments;
}

std::optional<Symbol> LeftHandPath::GetAgentPath(Symbol path) {
  // The search runs from the end, so the last section wins: A.B.Health.Max gives A.B. In
  // A.Health.Max it stops at index 2, before it reaches Health, and finds none.
  for (int index = path.Length() - 1; index >= 2; --index) {
    if (std::ranges::count(PossibleAgentFields, path.Path()[index]) > 0) return path.Prefix(index);
  }
  return std::nullopt;
}

std::optional<Symbol> LeftHandPath::TryFindNextField(State& state) {
  while (!state.IsAtEnd() && !state.HasFailed()) {
    const std::optional<Symbol> path = SymbolValue::TryParsePath(state);
    if (!path) {
      if (!state.Matches(TokenType::CloseBrace)) state.Fail("Malformed expression");
      if (!Pop()) state.Fail("Failed to exit scope. Too many '}'?");
      state.Advance();
      continue;
    }

    // Counts segments, not braces, and comes before the path is pushed or joined.
    state.CheckNesting(SegmentCount() + path->Length());
    if (state.AdvanceIf(TokenType::OpenBrace)) {
      Push(*path);
      continue;
    }

    const Symbol field = Symbol::FromSegments(GetAsArray(*path));
    if (const auto agent = GetAgentPath(field)) {
      currentAgentPath_ = agent;
    } else {
      // The field is still returned, and the agent of an earlier field stays current.
      Log::Error("{} not an agent path", field.AsDottedString());
    }
    return field;
  }
  return std::nullopt;
}

}  // namespace Game::Zamber::Parsing::Parser
