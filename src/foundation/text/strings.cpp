/*
 * Case changes take one character at a time, map it through utf8proc and encode it again, so a
 * malformed byte comes out as the replacement character. Trim returns a view into its argument,
 * which must outlive the result, while Split and ReplaceAll search bytes and return copies.
 */
#include "foundation/text/strings.h"

#include <utf8proc.h>

#include "foundation/text/unicode.h"

namespace {

char32_t Lower(char32_t c) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}
char32_t Upper(char32_t c) {
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

// Assets are looked up by name during a battle, and their names are ASCII: that case skips the Unicode
// tables.
char32_t TakeLowered(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  if (first >= 0x80) return Lower(TakeCharacter(text));
  text.remove_prefix(1);
  return first >= 'A' && first <= 'Z' ? first - 'A' + 'a' : first;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower;
  while (!text.empty()) AppendUtf8(lower, TakeLowered(text));
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper;
  while (!text.empty()) AppendUtf8(upper, Upper(TakeCharacter(text)));
  return upper;
}

std::string ToTitleCase(std::string_view text) {
  std::string title;
  bool inWord = false;
  for (const char32_t character : DecodeUtf8(text)) {
    AppendUtf8(title, inWord ? Lower(character) : Upper(character));
    // An apostrophe continues a word but cannot begin one, so "don't" becomes "Don't" and "'tis"
    // becomes "'Tis". Any other non-letter ends the word: "x-ray" becomes "X-Ray".
    inWord = IsLetter(character) || (inWord && character == '\'');
  }
  return title;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Byte lengths are not compared up front, because they may differ between equal texts: the
  // Kelvin sign takes three bytes and lowers to the one-byte "k".
  while (!a.empty() && !b.empty()) {
    if (TakeLowered(a) != TakeLowered(b)) return false;
  }
  return a.empty() && b.empty();
}

std::string_view Trim(std::string_view text) {
  // Both start at the end, so blank text yields an empty view. For " ab " the first visible
  // character sets begin to 1, and each visible one moves end, finally to 3.
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t at = text.size() - rest.size();
    if (IsWhiteSpace(TakeCharacter(rest))) continue;
    begin = std::min(begin, at);
    end = text.size() - rest.size();
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator is a piece too, even if empty: "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 forever without shortening the text. The search resumes
  // behind each match, so inserted text is not searched again: "aaa" with "aa" replaced by "a"
  // gives "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}
