/*
 * Moves an index over a fixed list of tokens, and reports an error before throwing it.
 */
#include "script/parsing/state.h"

#include <algorithm>

namespace Game::Zamber::Parsing {

const Token& State::GetToken(int index) const {
  // Static, so that the reference given past the end stays valid.
  static const Token kEnd;
  return index >= 0 && index < std::ssize(document_) ? document_[index] : kEnd;
}

int State::MatchForward(std::initializer_list<Kinds> acceptLists) const {
  for (const Kinds kinds : acceptLists) {
    int length = 0;
    // Counts the kinds tested, which on a full match is the length of the sequence. The first
    // match wins, so callers put longer sequences first.
    if (std::ranges::all_of(kinds, [&](TokenType kind) { return Peek(length++).Is(kind); })) return length;
  }
  return 0;
}

const Token& State::Advance() {
  const Token& passed = Current();
  if (!IsAtEnd()) ++position_;
  return passed;
}

bool State::AdvanceIf(TokenType type) {
  // Without the end test, asking for EndOfStream would succeed without moving.
  if (IsAtEnd() || !Matches(type)) return false;
  Advance();
  return true;
}

bool State::AdvanceIf(std::string_view word) {
  // Compares the text alone, whatever the token's type.
  return Current().Is(word, true) && AdvanceIf(CurrentTokenType());
}

void State::Consume(TokenType type) {
  if (!Matches(type)) Fail(fmt::format("expected {} but got {}", type, CurrentTokenType()));
  Advance();
}

void State::Fail(const std::string& message) {
  hasFailed_ = true;
  errorLogger_.PushError(message, Current().LineNumber, Current().Column);
  throw ScriptError(message);
}

void State::CheckNesting(int depth) {
  if (depth > kMaxNesting) Fail("Nested too deeply");
}

NestingLevel State::Nest() {
  CheckNesting(depth_ + 1);
  return NestingLevel(depth_);
}

}  // namespace Game::Zamber::Parsing
