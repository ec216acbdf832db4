/*
 * TakeCharacter reads one character from UTF-8 and AppendUtf8 writes one, and the other
 * conversions are loops over these two. Both put the replacement character in place of what is
 * invalid, so bad input does not stop a conversion and the output stays valid UTF-8.
 * DecodeTextFile uses the opening mark to choose between DecodeWide and a plain UTF-8 pass. The
 * character classes come from utf8proc's general categories.
 */
#include "foundation/text/unicode.h"

#include <cstdint>

#include <utf8proc.h>

namespace {

using namespace std::string_view_literals;

struct WideEncoding {
  std::string_view mark;  // as long as one code unit
  bool bigEndian;
};

// The mark of little-endian UTF-32 begins with that of UTF-16, so it is tried first.
constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The caller must make sure that a whole unit is left, as nothing is checked here.
char32_t FirstUnit(std::string_view bytes, const WideEncoding& encoding) {
  const std::size_t size = encoding.mark.size();
  char32_t unit = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // The most significant byte goes in first: little-endian 3D D8 is read from its end and gives
    // 0xD83D. The cast keeps a negative char from filling the upper bits.
    unit = unit << 8 | static_cast<std::uint8_t>(bytes[encoding.bigEndian ? i : size - 1 - i]);
  }
  return unit;
}

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
  constexpr char32_t kHighSurrogates = 0xD800;
  constexpr char32_t kLowSurrogates = 0xDC00;
  constexpr char32_t kSurrogateCount = 0x400;
  const std::size_t size = encoding.mark.size();

  std::string text;
  while (bytes.size() >= size) {
    char32_t character = FirstUnit(bytes, encoding);
    bytes.remove_prefix(size);
    // The subtraction is unsigned, so a character below 0xD800 wraps to a huge value and one
    // comparison tests both ends of the range.
    if (const char32_t high = character - kHighSurrogates; size == 2 && high < kSurrogateCount) {
      const char32_t low =
          bytes.size() >= size ? FirstUnit(bytes, encoding) - kLowSurrogates : kSurrogateCount;
      // Without a low surrogate next, including at the end of the bytes, the following unit is
      // left for the next round and the lone high one is written as the replacement character.
      if (low < kSurrogateCount) {
        // 0xD83D 0xDE00 has high 0x3D and low 0x200, which makes 0x1F600.
        character = 0x10000 + high * kSurrogateCount + low;
        bytes.remove_prefix(size);
      }
    }
    AppendUtf8(text, character);
  }
  // Leftover bytes too few for a unit become a single replacement character.
  if (!bytes.empty()) AppendUtf8(text, kReplacementCharacter);
  return text;
}

utf8proc_category_t CategoryOf(char32_t character) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) {
  utf8proc_int32_t character = 0;
  const auto length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), std::ssize(utf8), &character);
  // A malformed sequence still uses up one byte; otherwise the loops that call this until the text
  // is empty would not end.
  utf8.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
  // This check comes first because utf8proc_encode_char does not itself test for a valid code
  // point.
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))) character = kReplacementCharacter;
  utf8proc_uint8_t bytes[4];
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
  text.append(reinterpret_cast<const char*>(bytes), length);
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) characters += TakeCharacter(utf8);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

std::string EncodeUtf8(char32_t character) { return EncodeUtf8(std::u32string_view(&character, 1)); }

std::string DecodeTextFile(std::string_view bytes) {
  for (const WideEncoding& encoding : kWideEncodings) {
    if (bytes.starts_with(encoding.mark)) return DecodeWide(bytes.substr(encoding.mark.size()), encoding);
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  // Decoding and encoding again is what replaces malformed bytes.
  return EncodeUtf8(DecodeUtf8(bytes));
}

bool IsWhiteSpace(char32_t character) {
  constexpr char32_t kNextLine = 0x85;
  // These are control characters by category, so the test for separators below would miss them.
  if ((character >= '\t' && character <= '\r') || character == kNextLine) return true;
  const auto category = CategoryOf(character);
  return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool IsLetter(char32_t character) {
  const auto category = CategoryOf(character);
  // The range relies on utf8proc numbering its five letter categories consecutively, from LU to
  // LO.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t character) { return CategoryOf(character) == UTF8PROC_CATEGORY_ND; }
