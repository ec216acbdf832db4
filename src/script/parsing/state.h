// The cursor through which the parser reads the tokens of one script.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "script/parsing/lexer.h"
#include "script/script_error.h"

namespace Game::Zamber::Parsing {

class State {
 public:
  using Kinds = std::initializer_list<TokenType>;

  // The lexer must outlive the cursor, which reports through it.
  static State Create(Lexer& lexer) { return State(lexer.GetTokens(), lexer); }

  bool IsAtEnd() const { return position_ >= std::ssize(document_); }
  bool HasFailed() const { return hasFailed_; }

  // Past the end, an EndOfStream token that has no place in the file.
  const Token& GetToken(int index) const;
  const Token& Peek(int lookahead) const { return GetToken(position_ + lookahead); }
  const Token& Current() const { return Peek(0); }
  const std::string& CurrentValue() const { return Current().Value; }
  TokenType CurrentTokenType() const { return Current().Type; }

  bool Matches(std::same_as<TokenType> auto... types) const { return (Current().Is(types) || ...); }
  // The length of the first of the sequences that the tokens go on with, or 0.
  int MatchForward(std::initializer_list<Kinds> acceptLists) const;

  // Gives the token that it passes.
  const Token& Advance();
  bool AdvanceIf(TokenType type);
  // The same for a word in any letter case.
  bool AdvanceIf(std::string_view word);
  // Fails on a token of another kind.
  void Consume(TokenType type);
  void Reset() { position_ = 0; }

  // Reports the message at the current token, then throws it as a ScriptError.
  [[noreturn]] void Fail(const std::string& message);
  // Fails beyond kMaxNesting.
  void CheckNesting(int depth);
  // For a recogniser that calls itself to hold while it reads.
  [[nodiscard]] NestingLevel Nest();

 private:
  State(std::vector<Token> document, const IErrorLogger& errorLogger)
      : document_(std::move(document)), errorLogger_(errorLogger) {}

  std::vector<Token> document_;
  const IErrorLogger& errorLogger_;
  int position_ = 0;
  int depth_ = 0;
  bool hasFailed_ = false;
};

}  // namespace Game::Zamber::Parsing
