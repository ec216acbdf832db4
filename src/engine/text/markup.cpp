/*
 * Turns tagged text into a flat list of characters, each with its complete style, and a list of
 * the link targets they refer to. Parser goes through the input once and tries a tag at each
 * opening bracket; what is no valid tag passes through TakeCharacter as ordinary text, so bad
 * markup shows instead of failing. Opening a tag saves the style outside it, from which Close
 * restores.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <utf8proc.h>

inline namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kLargestSize = 2000;

// Lighter than the pure colours, to be legible on dark panels.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x4d8dff}, {"green", 0x5ce65c}, {"grey", 0xa0a0a0},  {"orange", 0xff8000},
    {"purple", 0xb866ff}, {"red", 0xff5252},  {"white", 0xffffff}, {"yellow", 0xffff00}};

// The whole text must be used up, so "12px" gives none. `base` is for integers only, as from_chars
// takes none for floats.
template <class T, class... Base>
std::optional<T> WholeNumber(std::string_view text, Base... base) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (value == name) return Color::Hex(rgb);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  const auto bits = WholeNumber<std::uint32_t>(value.substr(1), 16);
  if (!bits) return std::nullopt;
  // With nine characters the last two digits are split off: "#ff000080" gives ff0000 and 128 /
  // 255, about 0.5.
  return value.size() == 7 ? Color::Hex(*bits) : Color::Hex(*bits >> 8, float(*bits & 0xff) / 255);
}

class Parser {
 public:
  RichText Parse(std::string_view rest) {
    while (!rest.empty()) {
      // If another opening bracket comes before the closing one, the first is plain text and the
      // second gets its own try.
      const std::size_t end = rest.front() == '<' ? rest.find_first_of("<>", 1) : rest.npos;
      const bool isTag = end != rest.npos && rest[end] == '>' && ApplyTag(rest.substr(1, end - 1));
      rest.remove_prefix(isTag ? end + 1 : TakeCharacter(rest));
    }
    return std::move(text_);
  }

 private:
  // `name` points into the markup, which must stay alive while parsing.
  struct OpenTag {
    std::string_view name;
    CharacterStyle outside;
  };

  // Gives the number of bytes that it took.
  std::size_t TakeCharacter(std::string_view rest) {
    utf8proc_int32_t code = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(rest.data()), std::ssize(rest), &code);
    // Dropping carriage returns turns Windows line ends into single newlines. Bytes that are not
    // UTF-8 become the replacement character.
    if (code != '\r') text_.characters.push_back({length > 0 ? char32_t(code) : kReplacement, style_});
    // At least one byte is always taken, or Parse would loop forever on a bad one.
    return length > 0 ? length : 1;
  }

  // False when it is no tag after all.
  bool ApplyTag(std::string_view tag) {
    // It has nothing to close, so it does not enter `open_`.
    if (tag == "br") {
      text_.characters.push_back({'\n', style_});
      return true;
    }
    if (tag.starts_with('/')) return Close(tag.substr(1));

    const std::size_t equals = tag.find('=');
    std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
    // Quotes are optional. The length check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // The style is copied before Open changes it. A refused tag leaves the style as it was.
    const OpenTag opened{tag.substr(0, equals), style_};
    if (!Open(opened.name, value)) return false;
    open_.push_back(opened);
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "b" && value.empty()) {
      style_.bold = true;
    } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
      style_.color = color;
    } else if (name == "link" && !value.empty()) {
      // The index is the size before adding, so the first link is 0. Repeated targets get separate
      // entries.
      style_.link = static_cast<int>(text_.links.size());
      text_.links.emplace_back(value);
    } else {
      return name == "size" && Resize(value);
    }
    return true;
  }

  bool Resize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const auto number = WholeNumber<float>(value.substr(0, value.size() - percent));
    // Written as a negation so that "nan", which from_chars accepts, is refused too. The limit
    // applies to the percentage itself.
    if (!number || !(*number > 0 && *number <= kLargestSize)) return false;
    // A size and a percentage replace each other: "150%" clears the size and sets the scale to
    // 1.5. Nested percentages do not multiply.
    style_.size = percent ? std::nullopt : number;
    style_.scale = percent ? *number / 100 : 1;
    return true;
  }

  // Tags may overlap, so each gives back only what it changed.
  bool Close(std::string_view name) {
    // Searches from the end, so the innermost open tag of that name is closed. Without one the
    // closing tag shows as text.
    const auto tag = std::ranges::find(open_.rbegin(), open_.rend(), name, &OpenTag::name);
    if (tag == open_.rend()) return false;
    // If b opens, then color, and b closes first, the text turns plain but keeps its colour until
    // color closes.
    if (name == "b") style_.bold = tag->outside.bold;
    if (name == "color") style_.color = tag->outside.color;
    if (name == "link") style_.link = tag->outside.link;
    if (name == "size") {
      style_.size = tag->outside.size;
      style_.scale = tag->outside.scale;
    }
    // The base of a reverse iterator is one past its element, hence the step back.
    open_.erase(std::prev(tag.base()));
    return true;
  }

  RichText text_;
  CharacterStyle style_;
  std::vector<OpenTag> open_;
};

}  // namespace

std::string RichText::Plain() const {
  std::string plain;
  for (const Character& character : characters) {
    utf8proc_uint8_t bytes[4];
    // The call returns how many of the four bytes it filled, and just those are added.
    plain.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character.code), bytes));
  }
  return plain;
}

// A new Parser each time, because Parse moves its result out and leaves unclosed tags behind.
RichText ParseMarkup(std::string_view markup) { return Parser().Parse(markup); }

}  // namespace Engine
