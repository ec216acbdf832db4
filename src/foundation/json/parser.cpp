/*
 * Reads JSON by recursive descent. ParseValue picks a parser from one character, and the object
 * and array parsers call it again for their items. One ParserState goes through all the calls,
 * carrying the position and the nesting depth, and each parser leaves the cursor just past what it
 * read. A failure is thrown through the whole chain, so no partial value comes back.
 */
#include "foundation/json/parser.h"

#include <unordered_set>

#include "engine/core/log.h"

namespace JSON::Parser {
namespace {

// Far deeper than real data goes, and far from the end of the stack.
constexpr int kMaxDepth = 200;

// The test takes no argument, as it looks at the state itself. The state holds whole code points,
// so each is turned back into UTF-8 here.
template <class Predicate>
std::string TakeWhile(ParserState& state, Predicate holds) {
  std::string text;
  for (; !state.IsAtEnd() && holds(); state.Advance()) AppendUtf8(text, state.GetCurrentToken().Value);
  return text;
}

std::string TakeRun(ParserState& state, auto... types) {
  IgnoreWhitespace(state);
  return TakeWhile(state, [&] { return state.Matches(types...); });
}

// At the end of the text `parseItem` throws, which is what ends an unclosed list.
template <class F>
void ParseItems(ParserState& state, TokenType open, TokenType close, F parseItem) {
  IgnoreWhitespace(state);
  state.Consume(open);
  // The 200th open list still passes and the 201st throws. The count drops only on a normal end,
  // since a throw abandons the whole parse.
  if (++state.depth > kMaxDepth) throw ParseError(fmt::format("Nested more than {} levels deep", kMaxDepth));
  while (!state.Matches(close)) {
    parseItem();
    IgnoreWhitespace(state);
    if (state.Matches(TokenType::Comma)) state.Advance();
  }
  --state.depth;
  state.Consume(close);
}

}  // namespace

Value Parse(std::string_view json) {
  ParserState state(json);
  return ParseValue(state);
}

Value ParseValue(ParserState& state) {
  IgnoreWhitespace(state);
  const Token token = state.GetCurrentToken();
  switch (token.Type) {
    case TokenType::Quote: return ParseString(state);
    case TokenType::Digit: return ParseNumber(state);
    case TokenType::Letter: return ParseBoolean(state);
    case TokenType::OpenBracket: return ParseArray(state);
    case TokenType::OpenBrace: return ParseObject(state);
    case TokenType::Unknown: throw ParseError(fmt::format("Unknown token {0}", EncodeUtf8(token.Value)));
    default: throw ParseError(fmt::format("Unexpected token {0}", EncodeUtf8(token.Value)));
  }
}

Value ParseObject(ParserState& state) {
  Value object{.Type = ValueType::Object};
  // The set is there just to spot repeats; the members themselves stay in a list in the order of
  // the text. Keys differing in letter case are different keys.
  std::unordered_set<std::string> keys;
  ParseItems(state, TokenType::OpenBrace, TokenType::CloseBrace, [&] {
    const std::string key = ParseString(state).StringValue;
    IgnoreWhitespace(state);
    state.Consume(TokenType::Colon);
    object.ObjectValue.push_back({key, ParseValue(state)});
    if (!keys.insert(key).second) throw ParseError(fmt::format("Duplicate key {}", key));
  });
  return object;
}

Value ParseArray(ParserState& state) {
  Value array{.Type = ValueType::Array};
  ParseItems(state, TokenType::OpenBracket, TokenType::CloseBracket,
             [&] { array.ArrayValue.push_back(ParseValue(state)); });
  return array;
}

// Takes everything up to the next quote, white space and line breaks included. A backslash is an
// ordinary character, so it does not keep a quote from ending the string. Without a closing quote,
// the last Consume throws.
Value ParseString(ParserState& state) {
  IgnoreWhitespace(state);
  state.Consume(TokenType::Quote);
  std::string text = TakeWhile(state, [&] { return !state.Matches(TokenType::Quote); });
  state.Consume(TokenType::Quote);
  return {.Type = ValueType::String, .StringValue = std::move(text)};
}

// Takes the whole run of digits and dots, so "1.2.3" reaches ParseFloat in one piece.
Value ParseNumber(ParserState& state) {
  const float number = ParseFloat(TakeRun(state, TokenType::Digit, TokenType::Dot));
  return {.Type = ValueType::Number, .NumberValue = number};
}

Value ParseBoolean(ParserState& state) {
  const bool isTrue = EqualsIgnoreCase(TakeRun(state, TokenType::Letter), "true");
  return {.Type = ValueType::Boolean, .BooleanValue = isTrue};
}

Value ParseNull(ParserState& state) {
  const std::string word = TakeRun(state, TokenType::Letter);
  if (!EqualsIgnoreCase(word, "null")) throw ParseError("Expected null but got " + word);
  return Value::Null;
}

void IgnoreWhitespace(ParserState& state) {
  while (state.Matches(TokenType::Whitespace)) state.Advance();
}

void Test() {
  Log::Info(Parse(R"({"name": "Vega", "age": 30, "posts": ["gate", "tower", "yard"]})").ToString());
}

}  // namespace JSON::Parser
