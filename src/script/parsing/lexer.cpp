/*
 * Turns the text of a script into tokens, one character at a time. GetTokens feeds the characters
 * to Read, which gathers words in word_ and adds punctuation and strings to tokens_; a finished
 * word is then sorted into number, boolean or symbol. The flags for an open string and an open
 * comment carry over between characters. A failure is logged with its place and kept in
 * errorMessage_. Reading goes on from position_, so the text can be read again only after Reset.
 */
#include "script/parsing/lexer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "foundation/text/unicode.h"
#include "script/script_error.h"

namespace Game::Zamber::Parsing {
namespace {

constexpr std::pair<char32_t, LexType> kPunctuation[] = {
    {'{', LexType::OpenBrace},  {'}', LexType::CloseBrace}, {'(', LexType::OpenParen},
    {')', LexType::CloseParen}, {':', LexType::Colon},      {'.', LexType::Dot},
    {'-', LexType::Minus},      {'+', LexType::Plus},       {'*', LexType::Mul},
    {'/', LexType::Div},        {'<', LexType::LessThan},   {'>', LexType::GreaterThan},
    {'$', LexType::DollarSign}, {'=', LexType::Equal},      {'%', LexType::Percent},
    {'#', LexType::HashSign},   {'"', LexType::Quote},      {',', LexType::Comma},
    {'\n', LexType::NewLine},
};

bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }
bool IsVisible(char32_t c) { return !IsWhiteSpace(c); }

// The characters to mark for an error at `index`, as a half-open range; an empty one marks nothing.
std::pair<int, int> StretchAround(std::u32string_view line, int index) {
  int start = index;
  int end = index;
  if (IsWhiteSpace(line[index])) {
    while (start > 0 && IsWhiteSpace(line[start])) --start;
    return start > 0 ? std::pair(start - 1, end) : std::pair(0, 0);
  }
  const auto belongs = IsLetterOrDigit(line[index]) ? IsLetterOrDigit : IsVisible;
  while (start > 0 && belongs(line[start])) --start;
  while (end < std::ssize(line) && belongs(line[end])) ++end;
  return {start, end};
}

}  // namespace

Lexer::Lexer(std::string_view input, std::string path)
    : document_(DecodeUtf8(input)), docPath_(std::move(path)) {}

void Lexer::Reset() {
  position_ = 0;
  lineNumber_ = column_ = 1;
  errorMessage_.reset();
}

std::vector<Token> Lexer::GetTokens() {
  isQouted_ = isComment_ = false;
  word_.clear();

  while (position_ < document_.size()) {
    const char32_t c = document_[position_++];
    if (!Read(c)) {
      FailAt(column_);
      // Leaves nothing to read, so a further call cannot resume in the middle. The word begun
      // before this character is dropped.
      position_ = document_.size();
      return std::exchange(tokens_, {});
    }
    // Counted after Read, so that a failure inside it is reported with the position of the
    // character just read.
    if (c == '\n') ++lineNumber_;
    column_ = c == '\n' ? 1 : column_ + 1;
  }

  // The text may end without a blank after the last word. Whatever an open string has gathered
  // becomes a String token, and its error carries no column.
  FinishWord();
  if (isQouted_) FailAt(-1);
  return std::exchange(tokens_, {});
}

bool Lexer::Read(char32_t c) {
  // Within quotes everything up to the next quote is text, # and line breaks included, so this
  // comes before the comment test. An empty string still gives a token, unlike an empty word.
  if (isQouted_) {
    isQouted_ = c != '"';
    if (isQouted_) {
      AppendUtf8(word_, c);
    } else {
      tokens_.push_back(MakeToken(TokenType::String, std::exchange(word_, {})));
    }
    return true;
  }
  // The line break that ends a comment goes on to the switch, where it finishes a word that ran up
  // to the #.
  if (isComment_ && c != '\n') return true;
  isComment_ = false;

  switch (const LexType type = GetLexType(c)) {
    // These join the word, so -5 is one number, but x-1 is one symbol: a minus that is meant as an
    // operator needs blanks around it.
    case LexType::Minus:
    case LexType::LessThan:
    case LexType::GreaterThan:
    case LexType::Percent:
    case LexType::Letter:
    case LexType::Digit: AppendUtf8(word_, c); break;
    // Dropped without ending the word: $x reads as x.
    case LexType::DollarSign: break;
    case LexType::Equal: ReadEqualSign(); break;
    case LexType::HashSign: isComment_ = true; break;
    case LexType::Quote: isQouted_ = true; break;
    case LexType::Whitespace:
    case LexType::NewLine: FinishWord(); break;
    case LexType::Unknown: return false;
    // The cast needs LexType and TokenType to give these kinds the same values. They also end a
    // word, so x+1 makes three tokens.
    default: FinishWord(); tokens_.push_back(MakeToken(static_cast<TokenType>(type), EncodeUtf8(c)));
  }
  return true;
}

// "<=", "==" and ">=" are words of their own even with no blank before them.
void Lexer::ReadEqualSign() {
  // In x<=3 the word is x< by now: the < is taken back, x is finished, and <= follows as its own
  // token. In x=3 the sign just joins the word.
  if (word_.empty() || !Contains("<=>", word_.substr(word_.size() - 1))) {
    word_ += '=';
    return;
  }
  std::string comparison{word_.back(), '='};
  word_.pop_back();
  FinishWord();
  tokens_.push_back(MakeToken(TokenType::Symbol, std::move(comparison)));
}

void Lexer::FinishWord() {
  // A run of blanks comes here with an empty word, which must not add a token.
  if (!word_.empty()) tokens_.push_back(MakeValueToken(Trim(word_)));
  word_.clear();
}

Token Lexer::MakeValueToken(std::string_view word) const {
  const TokenType type = isQouted_            ? TokenType::String
                         : IsValidFloat(word) ? TokenType::Number
                         : IsBoolean(word)    ? TokenType::Bool
                                              : TokenType::Symbol;
  return MakeToken(type, std::string(word));
}

void Lexer::FailAt(int column) {
  errorMessage_ = "Unterminated string (are you missing a quote?)";
  PushError(*errorMessage_, lineNumber_, column);
}

LexType Lexer::GetLexType(char32_t c) {
  for (const auto& [character, type] : kPunctuation) {
    if (c == character) return type;
  }
  if (IsDigit(c)) return LexType::Digit;
  if (IsLetter(c)) return LexType::Letter;
  return IsWhiteSpace(c) ? LexType::Whitespace : LexType::Unknown;
}

// A number beyond the range of float, such as 1e400, counts as a number here even where ReadNumber
// gives none.
bool Lexer::IsValidFloat(std::string_view text) { return ReadNumber(text) || IsTooLarge(text); }

std::optional<float> Lexer::ReadNumber(std::string_view text) {
  using Limits = std::numeric_limits<float>;
  if (text == "Infinity") return Limits::infinity();
  if (text == "-Infinity") return -Limits::infinity();
  if (text == "NaN") return Limits::quiet_NaN();
  if (const std::optional<float> number = TryParseFloat(text)) return number;
  // A number too close to zero even for a double is zero as well.
  return IsOutOfRange(text) && !IsTooLarge(text) ? std::optional(0.0f) : std::nullopt;
}

bool Lexer::IsOutOfRange(std::string_view text) {
  // The opening is the number parser's: a sign, then a digit or the point.
  const std::size_t firstDigit = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  // Turns away words such as inf, and a doubled sign: from_chars takes no plus, but once that is
  // removed it would read +-1 as -1.
  if (text.find_first_of("0123456789.") != firstDigit) return false;
  if (text.front() == '+') text.remove_prefix(1);
  float number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to match, so 1e400x is no number.
  return error == std::errc::result_out_of_range && stop == text.data() + text.size();
}

bool Lexer::IsTooLarge(std::string_view text) {
  if (!IsOutOfRange(text)) return false;
  // The power of ten of the first digit that is not zero tells which end of the range it fell off.
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t exponentAt = text.find_first_of("eE");
  const std::string_view digits = text.substr(0, exponentAt);
  // The exponent and the place of the first digit are added up. For 0.05e50 that is 50 - 2 = 48,
  // so the number is too large; for 123e-50 it is -50 + 3 = -47, so it is too close to zero.
  std::int64_t power = 0;
  if (exponentAt != text.npos) {
    std::string_view exponent = text.substr(exponentAt + 1);
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
    // The cap keeps an exponent of any length from overflowing. Only digits are left here, as
    // from_chars has matched the whole text.
    for (const char digit : exponent) power = std::min<std::int64_t>(power * 10 + (digit - '0'), 1'000'000);
    if (negative) power = -power;
  }
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::size_t first = digits.find_first_not_of("0.");
  if (first == digits.npos) return false;
  power +=
      first < point ? static_cast<std::int64_t>(point - first) : -static_cast<std::int64_t>(first - point);
  return power > 0;
}

// Case does not matter: Yes and TRUE are booleans, while 1 and on are not.
std::optional<bool> Lexer::ReadBoolean(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word == "true" || word == "yes") return true;
  if (word == "false" || word == "no") return false;
  return std::nullopt;
}

void Lexer::PushError(std::string_view message, int line, int column) const {
  Log::Error("{}\n  <b>Message</b> {}\n  <b>Location</b> {}:{}{}\n  |{}\n",
             ReportTitle("Zamber Parsing Error"), message, docPath_, line,
             column >= 0 ? fmt::format(":{}", column) : "", MarkWord(GetLine(line), column, kErrorColor));
  App::RequestDebugPause();
}

void Lexer::PushError(std::string_view message) const {
  Log::Error(
      "\n _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _\n| Parsing error in file {}\n|   {}\n|"
      "\n ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾ ‾",
      docPath_, IndentLines(message, "|   "));
  App::RequestDebugPause();
}

std::string Lexer::GetLine(int lineNumber) const {
  const std::vector<std::string> lines = Split(EncodeUtf8(document_), '\n');
  return lineNumber >= 1 && lineNumber <= std::ssize(lines) ? lines[lineNumber - 1] : "";
}

std::string Lexer::MarkWord(std::string_view sourceLine, int column, std::string_view color) {
  std::u32string line = DecodeUtf8(sourceLine);
  // A negative column means that there is no place to mark. An empty line has to leave here too,
  // since size() - 1 would wrap round below.
  if (column < 0 || line.empty()) return std::string(sourceLine);

  const auto [start, end] = StretchAround(line, std::min<int>(column, line.size() - 1));
  // The closing tag goes in first, as an insertion at start would shift end.
  if (start < end) line.insert(end, U"</color>").insert(start, DecodeUtf8(fmt::format("<color={}>", color)));
  return EncodeUtf8(line);
}

}  // namespace Game::Zamber::Parsing
