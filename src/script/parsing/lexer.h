// Cuts one script into tokens, and reports every error in that script with its place and its source line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/text_asset_file.h"
#include "script/parsing/token.h"

namespace Game::Zamber::Parsing {

class IErrorLogger {
 public:
  virtual ~IErrorLogger() = default;

  // A negative column marks nothing in the line.
  virtual void PushError(std::string_view message, int line, int column) const = 0;
  virtual void PushError(std::string_view message, int line) const = 0;
  virtual void PushError(std::string_view message) const = 0;
};

// The lexer never throws: after an error the token list simply ends.
class Lexer final : public IErrorLogger {
 public:
  Lexer(std::string_view input, std::string path);
  static Lexer ReadFile(TextAssetFile& file) { return {file.ReadAllText().value_or(""), file.Path}; }
  static Lexer ReadText(std::string_view text) { return {text, "<text>"}; }

  // All the tokens that are left, so a second call gives none until Reset.
  std::vector<Token> GetTokens();
  void Reset();

  // The lexical error that ended the tokens.
  const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }
  bool HasError() const { return errorMessage_.has_value(); }

  void PushError(std::string_view message, int line, int column) const override;
  void PushError(std::string_view message, int line) const override { PushError(message, line, -1); }
  void PushError(std::string_view message) const override;

  // Without its newline; empty for a line that the document lacks.
  std::string GetLine(int lineNumber) const;
  // The line with the stretch around that character, counted from 0, wrapped in a colour tag.
  static std::string MarkWord(std::string_view sourceLine, int column, std::string_view color);

  static LexType GetLexType(char32_t c);
  // Whether the text is written as a number, also one too large for a float.
  static bool IsValidFloat(std::string_view text);
  static bool IsBoolean(std::string_view text) { return ReadBoolean(text).has_value(); }
  // None also for a number too large for a float; one too close to zero is zero.
  static std::optional<float> ReadNumber(std::string_view text);
  // A number written out that a float cannot hold, as 1e39 or -4e38.
  static bool IsTooLarge(std::string_view text);
  static std::optional<bool> ReadBoolean(std::string_view text);

 private:
  // False at a character that has no place in a script.
  bool Read(char32_t c);
  void ReadEqualSign();
  void FinishWord();
  void FailAt(int column);
  // Written as a number, but beyond what a float holds at either end of its range.
  static bool IsOutOfRange(std::string_view text);
  Token MakeValueToken(std::string_view word) const;
  Token MakeToken(TokenType type, std::string text) const {
    return {type, std::move(text), lineNumber_, column_};
  }

  std::u32string document_;
  std::string docPath_;
  std::size_t position_ = 0;
  int lineNumber_ = 1;
  int column_ = 1;
  bool isQouted_ = false;
  bool isComment_ = false;
  std::string word_;
  std::vector<Token> tokens_;
  std::optional<std::string> errorMessage_;
};

}  // namespace Game::Zamber::Parsing
