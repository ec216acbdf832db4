// The words and punctuation that the lexer cuts a script into.
#pragma once

#include <string>
#include <string_view>

#include "foundation/text/enum_names.h"

namespace Game::Zamber::Parsing {

// The classes of characters.
enum class LexType {
  OpenBrace,
  CloseBrace,
  OpenParen,
  CloseParen,
  Colon,
  Dot,
  Minus,
  Plus,
  Mul,
  Div,
  LessThan,
  GreaterThan,
  DollarSign,
  Equal,
  Percent,
  Letter,
  Digit,
  HashSign,
  Quote,
  Comma,
  Whitespace,
  NewLine,
  Unknown,
  EndOfStream,
};

// Punctuation has the number of its character class. There is never a Minus: that sign is part of a word.
enum class TokenType {
  OpenBrace,
  CloseBrace,
  OpenParen,
  CloseParen,
  Colon,
  Dot,
  Minus,
  Plus,
  Mul,
  Div,
  Comma = static_cast<int>(LexType::Comma),
  String = 256,
  Symbol,
  Number,
  Bool,
  EndOfStream,
};
ENUM_NAMES(TokenType, OpenBrace, CloseBrace, OpenParen, CloseParen, Colon, Dot, Minus, Plus, Mul, Div, Comma,
           String, Symbol, Number, Bool, EndOfStream);

struct Token {
  TokenType Type = TokenType::EndOfStream;
  std::string Value;
  // Both count from 1 and give the character that ended the token: for a word, the one after it.
  int LineNumber = -1;
  int Column = -1;

  bool Is(TokenType type) const { return Type == type; }
  bool Is(std::string_view value, bool caseInvariant = false) const {
    return caseInvariant ? EqualsIgnoreCase(Value, value) : Value == value;
  }
};

}  // namespace Game::Zamber::Parsing
