/*
 * Writes values as text and fills them into numbered placeholders. A number first becomes a
 * Decimal, a string of digits with a position for the point; a pattern becomes a Layout, by which
 * WriteFixed rounds and pads. Without a usable pattern WriteShortest picks the decimals itself and
 * hands the rest to WriteFixed. FillPlaceholders goes through TextValue::Write, which chooses the
 * WriteValue for the type held.
 */
#include "foundation/text/formatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The magnitude is 0.digits times ten to the power of `point`. Working on the shortest digits, not on the
// binary value, is what makes 1.005 round to 1.01.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 12.5 has the digits 125 and point 2; 0.05 has the digit 5 and point -1.
  int point = 0;

  int length() const { return static_cast<int>(digits.size()); }
  char DigitAt(int index) const { return index >= 0 && index < length() ? digits[index] : '0'; }

  // Halves go away from zero. 1.005 to 2 decimals keeps 3 digits of 1005; the next is 5, so 100
  // becomes 101.
  void RoundToDecimals(int decimals) {
    const int kept = point + decimals;
    if (kept >= length()) return;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (!up) return;
    while (digits.ends_with('9')) digits.pop_back();
    // Dropped nines carry to the left. If no digit remains, as in 9.99 to 1 decimal, the number
    // becomes a 1 with the point one further right: 10.
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
};

struct Layout {
  int wholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

Decimal ToDecimal(std::int64_t value) {
  // The sign is cut from the text, because the lowest value has no positive counterpart to negate
  // it to.
  std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  const int point = static_cast<int>(digits.size());
  return {value < 0, std::move(digits), point};
}

Decimal ToDecimal(std::floating_point auto value) {
  char buffer[32];
  const std::string_view text(
      buffer, std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr);
  const std::size_t exponent = text.find('e');
  // 1250 is written as 1.25e+03, which gives the digits 125 and the point 3 + 1 = 4.
  return {value < 0, ReplaceAll(text.substr(0, exponent), ".", ""), ParseInt(text.substr(exponent + 1)) + 1};
}

std::string WriteFixed(Decimal number, const Layout& layout, NumberSeparators separators) {
  number.RoundToDecimals(layout.maxDecimals);
  // Tested after rounding, so that -0.4 without decimals is written as 0, not -0.
  const bool zero = number.digits.find_first_not_of('0') == std::string::npos;

  std::string text = number.negative && !zero ? "-" : "";
  for (int place = std::max(number.point, layout.wholeDigits); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    // Places count down to the point, so separators follow places 7 and 4 in 1,234,567.
    if (layout.grouped && place > 1 && place % 3 == 1) text += separators.group;
  }

  int decimals = layout.maxDecimals;
  while (decimals > layout.minDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += separators.decimal;
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text;
}

std::string WriteShortest(Decimal number, bool mayUseExponent, NumberSeparators separators) {
  constexpr int kLowestPlainExponent = -4;
  constexpr int kHighestPlainExponent = 14;
  const int exponent = number.point - 1;
  const bool plain =
      !mayUseExponent || (exponent >= kLowestPlainExponent && exponent <= kHighestPlainExponent);
  // Puts one digit before the point: 1e15 becomes 1E+15 and 0.00001 becomes 1E-05.
  if (!plain) number.point = 1;

  const std::string text =
      WriteFixed(number, {.maxDecimals = std::max(number.length() - number.point, 0)}, separators);
  return plain ? text : fmt::format("{}E{:+03}", text, exponent);
}

// The count after a pattern's letter, as in "F2".
std::optional<int> CountAfter(char letter, std::string_view pattern) {
  if (!pattern.starts_with(letter) || pattern.size() > 3) return std::nullopt;
  const std::optional<int> count = TryParseInt(pattern.substr(1));
  // An empty optional compares below 0, so a failed parse ends here too, like a negative count.
  return count >= 0 ? count : std::nullopt;
}

std::optional<Layout> LayoutOf(std::string_view pattern) {
  if (const auto count = CountAfter('D', pattern)) return Layout{.wholeDigits = *count};
  if (const auto count = CountAfter('F', pattern)) return Layout{1, *count, *count};
  if (const auto count = CountAfter('N', pattern)) return Layout{1, *count, *count, true};
  if (pattern.empty() || pattern.find_first_not_of("0#.") != pattern.npos) return std::nullopt;

  const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  // Without a dot the whole part is the full pattern, and the minimum keeps substr from starting
  // past its end, which would throw.
  const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  return Layout{zeros(whole), zeros(fraction), static_cast<int>(fraction.size())};
}

std::string WriteValue(const std::string& text, std::string_view, NumberSeparators) { return text; }

template <class Number>
std::string WriteValue(Number value, std::string_view pattern, NumberSeparators separators) {
  if constexpr (std::integral<Number>) {
    if (const auto count = CountAfter('X', pattern)) return fmt::format("{:0{}X}", value, *count);
  } else {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  }
  const std::optional<Layout> layout = LayoutOf(pattern);
  return layout ? WriteFixed(ToDecimal(value), *layout, separators)
                : WriteShortest(ToDecimal(value), std::floating_point<Number>, separators);
}

// What the inside of a pair of braces stands for; none when it is no placeholder of these values.
std::optional<std::string> Fill(std::string_view inside, std::span<const TextValue> values) {
  std::size_t index = 0;
  const auto [stop, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
  const std::string_view rest = inside.substr(stop - inside.data());
  if (error != std::errc() || index >= values.size()) return std::nullopt;
  if (rest.empty()) return values[index].Write("");
  return rest.front() == ':' ? std::optional(values[index].Write(rest.substr(1))) : std::nullopt;
}

}  // namespace

std::string TextValue::Write(std::string_view pattern, NumberSeparators separators) const {
  return std::visit([&](const auto& value) { return WriteValue(value, pattern, separators); }, value_);
}

std::string FillPlaceholders(std::string_view text, std::span<const TextValue> values) {
  std::string filled;
  for (std::size_t close; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
    // The nearest opening brace counts: with the value 5, {a {0}} becomes {a 5}. Braces that are
    // no placeholder are copied, and filled text is not searched again.
    const std::size_t open = text.rfind('{', close);
    const auto value =
        open == text.npos ? std::nullopt : Fill(text.substr(open + 1, close - open - 1), values);
    filled.append(text.substr(0, value ? open : close + 1)).append(value.value_or(""));
  }
  return filled.append(text);
}
