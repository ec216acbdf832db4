// The small JSON reader's cursor, which classifies one character at a time.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/text/enum_names.h"
#include "foundation/text/unicode.h"

namespace JSON {

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TokenType {
  OpenBrace,
  CloseBrace,
  OpenBracket,
  CloseBracket,
  Colon,
  Comma,
  Quote,
  Digit,
  Dot,
  Letter,
  Whitespace,
  Unknown,
  EndOfStream
};
ENUM_NAMES(TokenType, OpenBrace, CloseBrace, OpenBracket, CloseBracket, Colon, Comma, Quote, Digit, Dot,
           Letter, Whitespace, Unknown, EndOfStream);

struct Token {
  TokenType Type = TokenType::EndOfStream;
  char32_t Value = '0';
};

class ParserState {
 public:
  explicit ParserState(std::string_view json) : JSON(DecodeUtf8(json)) {}

  std::u32string JSON;
  std::size_t index = 0;
  int depth = 0;  // of the values that are being read

  static TokenType GetTokenType(char32_t character);

  bool IsAtEnd() const { return index >= JSON.size(); }
  Token GetCurrentToken() const { return TokenAt(index); }
  TokenType CurrentTokenType() const { return TokenAt(index).Type; }
  TokenType Peek() const { return TokenAt(index + 1).Type; }
  // False at the end, whatever the types.
  bool Matches(std::same_as<TokenType> auto... types) const {
    const TokenType current = CurrentTokenType();
    return !IsAtEnd() && ((current == types) || ...);
  }

  void Advance();
  // Advances over a character of that type; throws ParseError at any other.
  void Consume(TokenType tokenType);

 private:
  Token TokenAt(std::size_t position) const;
};

}  // namespace JSON
