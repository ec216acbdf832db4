/*
 * Turns the tokens at the cursor into values: a recogniser first looks ahead without moving, then
 * passes the tokens that it has recognised. Decimal numbers and dotted paths arrive as several
 * tokens and are joined here. A number is tried before a vector, and a vector reads its components
 * through the same number reader. State::Fail throws, so the code after a failed check can rely on
 * what was checked.
 */
#include "script/parsing/literals.h"

#include "script/keywords.h"

namespace Game::Zamber::Parsing {
namespace {

// From the vector's name to its closing parenthesis.
template <class Vector>
Vector ParseComponents(State& state, float sign) {
  // PeekVec has already seen these two tokens, so neither call can fail.
  state.Consume(TokenType::Symbol);
  state.Consume(TokenType::OpenParen);

  Vector vector;
  // A missing number does not stop the loop, so vec2(1, ) gets as far as the check after it, while
  // wrong punctuation fails earlier, in Consume.
  bool isComplete = true;
  for (int i = 0; i < Vector::length(); ++i) {
    if (i > 0) state.Consume(TokenType::Comma);
    const std::optional<float> component = NumericValue::TryParseNumber(state);
    isComplete &= component.has_value();
    vector[i] = sign * component.value_or(0);
  }
  state.Consume(TokenType::CloseParen);
  if (!isComplete) state.Fail(fmt::format("Invalid vec{} expression", Vector::length()));
  return vector;
}

}  // namespace

Value Deferred(Value value) { return List({Keyword::kDefer, std::move(value)}); }

std::optional<Value> NumericValue::TryParse(State& state) {
  if (const auto number = TryParseNumber(state)) return *number;
  return TryParseVec(state);
}

// The longer form goes first because the first match wins: the other way round, 1.5 would give 1
// and leave .5 behind.
int NumericValue::NumberAcceptedTokenCount(const State& state) {
  return state.MatchForward({{TokenType::Number, TokenType::Dot, TokenType::Number}, {TokenType::Number}});
}

std::optional<float> NumericValue::TryParseNumber(State& state) {
  const int count = NumberAcceptedTokenCount(state);
  if (count == 0) return std::nullopt;

  std::string text;
  for (int i = 0; i < count; ++i) text += state.Peek(i).Value;
  const std::optional<float> number = Lexer::ReadNumber(text);
  // Both failures come before any Advance, so the error is placed at the number's first token.
  if (!number && Lexer::IsTooLarge(text)) state.Fail("The number " + text + " does not fit in a float");
  if (!number) state.Fail("Invalid number " + text);
  for (int i = 0; i < count; ++i) state.Advance();
  return number;
}

bool NumericValue::PeekVec(const State& state) {
  return state.MatchForward({{TokenType::Symbol, TokenType::OpenParen}}) > 0;
}

std::optional<Value> NumericValue::TryParseVec(State& state) {
  if (!PeekVec(state)) return std::nullopt;

  // The sign is part of the word, so -Vec2(1, 2) has the name vec2 and gives (-1, -2).
  const bool isNegated = state.CurrentValue().starts_with('-');
  const std::string name = ToLower(state.CurrentValue()).substr(isNegated ? 1 : 0);
  const float sign = isNegated ? -1 : 1;
  if (name == "vec2") return ParseComponents<Vec2>(state, sign);
  if (name == "vec3") return ParseComponents<Vec3>(state, sign);
  state.Fail("Expected vec2 or vec3, found " + name);
}

int SymbolValue::PeekPathSize(const State& state) {
  // Even places need a symbol and odd ones a dot: a.b. counts 4, and a.b c counts 3.
  int size = 0;
  while (state.Peek(size).Is(size % 2 == 0 ? TokenType::Symbol : TokenType::Dot)) ++size;
  return size;
}

std::optional<Symbol> SymbolValue::TryParsePath(State& state) {
  std::vector<std::string> segments;
  for (int left = PeekPathSize(state); left > 0; --left) {
    if (const Token& token = state.Advance(); token.Is(TokenType::Symbol)) segments.push_back(token.Value);
  }
  if (segments.empty()) return std::nullopt;

  // The path <a.b> comes as the segments <a and b>, so the brackets are cut from the two ends,
  // giving Input.a.b. For <speed> both ends are the same segment.
  if (segments.front().starts_with('<') && segments.back().ends_with('>')) {
    segments.front().erase(0, 1);
    segments.back().pop_back();
    segments.insert(segments.begin(), "Input");
  }
  return Symbol::FromSegments(std::move(segments));
}

std::optional<Value> SymbolValue::TryParse(State& state, bool defer) {
  const std::optional<Symbol> path = TryParsePath(state);
  if (!path) return std::nullopt;
  return defer ? Deferred(*path) : *path;
}

std::string SymbolValue::RequireSymbolString(State& state, std::string_view expected) {
  if (!state.Matches(TokenType::Symbol)) {
    state.Fail(fmt::format("Expected {}, found {}", expected, state.CurrentValue()));
  }
  return state.Advance().Value;
}

std::optional<Value> StringValue::TryParse(State& state) {
  if (!state.Matches(TokenType::String)) return std::nullopt;
  return state.Advance().Value;
}

std::optional<Value> BoolValue::TryParse(State& state) {
  if (!state.Matches(TokenType::Bool)) return std::nullopt;
  return Lexer::ReadBoolean(state.Advance().Value) == true;
}

}  // namespace Game::Zamber::Parsing
