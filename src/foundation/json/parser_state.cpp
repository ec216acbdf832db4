/*
 * Sorts characters into token types and moves the cursor. A token is a single character, so words
 * and numbers are put together by the parser.
 */
#include "foundation/json/parser_state.h"

namespace JSON {

TokenType ParserState::GetTokenType(char32_t character) {
  switch (character) {
    case '{': return TokenType::OpenBrace;
    case '}': return TokenType::CloseBrace;
    case '[': return TokenType::OpenBracket;
    case ']': return TokenType::CloseBracket;
    case ':': return TokenType::Colon;
    case ',': return TokenType::Comma;
    case '"': return TokenType::Quote;
    case '.': return TokenType::Dot;
  }
  if (IsDigit(character)) return TokenType::Digit;
  if (IsLetter(character)) return TokenType::Letter;
  return IsWhiteSpace(character) ? TokenType::Whitespace : TokenType::Unknown;
}

// Stops at the size of the text, so the index cannot run past it.
void ParserState::Advance() {
  if (!IsAtEnd()) ++index;
}

void ParserState::Consume(TokenType tokenType) {
  if (CurrentTokenType() != tokenType) {
    throw ParseError(fmt::format("Expected {0} but got {1}", tokenType, CurrentTokenType()));
  }
  Advance();
}

// Any position past the end gives an EndOfStream token, so Peek needs no check on the last
// character.
Token ParserState::TokenAt(std::size_t position) const {
  return position < JSON.size() ? Token{GetTokenType(JSON[position]), JSON[position]} : Token{};
}

}  // namespace JSON
