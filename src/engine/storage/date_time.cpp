/*
 * Writes instants as ISO 8601 text and reads them back. A DateTime holds its instant free of any
 * zone offset, and the kind decides which ending the text gets: ToString adds the device's offset
 * to the instant, and Parse takes the written offset off again. Parse matches the fixed shape
 * first, because NumberAt converts digits without checking them.
 */
#include "engine/storage/date_time.h"

#include <algorithm>

#include <fmt/format.h>

inline namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int kFractionDigits = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `text` has a digit wherever `shape` has a 0, and its other characters as they stand.
bool HasShape(std::string_view text, std::string_view shape) {
  // Texts of different length are unequal, so a cut-off "2026-01" fails here before NumberAt reads
  // past its end.
  return std::ranges::equal(text, shape,
                            [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

// The caller has checked the digits. For "23" it goes 2, then 2 * 10 + 3.
int NumberAt(std::string_view text, int at, int digits = 2) {
  int number = 0;
  for (const char digit : text.substr(at, digits)) number = number * 10 + (digit - '0');
  return number;
}

// Takes ".25" and the like off the front of `text`.
TimeSpan TakeFraction(std::string_view& text) {
  // A dot without a digit stays in `text`, where Parse then refuses it as an unknown ending.
  if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1])) return {};

  std::string digits;
  for (text.remove_prefix(1); !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) digits += text[0];
  // Pads or cuts to seven digits, so "25" becomes 2500000 ticks, a quarter of a second. Further
  // digits are dropped, not rounded.
  digits.resize(kFractionDigits, '0');
  return TimeSpan(NumberAt(digits, 0, kFractionDigits));
}

// In whole minutes, which is all that the written form can say.
chrono::minutes OffsetAt(chrono::sys_time<TimeSpan> time) {
  return chrono::duration_cast<chrono::minutes>(
      WallClock::ZoneOffset(chrono::floor<Instant::duration>(time)));
}

}  // namespace

DateTime DateTime::Now() { return {WallClock::Now(), Kind::Local}; }

DateTime DateTime::UtcNow() { return {WallClock::Now(), Kind::Utc}; }

DateTime DateTime::Today() {
  const TimePoint now = WallClock::Now();
  // A local reading in the guise of a UTC time: 23:30 UTC at +01:00 reads 00:30, so the next day's
  // midnight is meant.
  const TimePoint midnight = chrono::floor<chrono::days>(now + OffsetAt(now));
  // On the day that summer time begins or ends, the offset at midnight was not the one of now.
  return {midnight - OffsetAt(midnight - OffsetAt(now)), Kind::Local};
}

std::string DateTime::ToString() const {
  // The reading and the written ending share this rounded offset, so Parse regains the instant
  // even where the zone's offset has odd seconds.
  const chrono::minutes offset = kind_ == Kind::Local ? OffsetAt(time_) : chrono::minutes(0);
  // Rounds down, not towards zero, so that the clock is not negative before 1970.
  const chrono::sys_days day = chrono::floor<chrono::days>(time_ + offset);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss clock(time_ + offset - day);

  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()},
                                 unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                                 clock.minutes().count(), clock.seconds().count());
  if (const auto fraction = clock.subseconds().count(); fraction != 0) {
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind_ == Kind::Utc) text += 'Z';
  if (kind_ == Kind::Local) {
    // The sign is written apart: -90 minutes gives 1 and 30, hence "-01:30".
    const auto minutes = chrono::abs(offset).count();
    text += fmt::format("{}{:02}:{:02}", offset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  if (!HasShape(text.substr(0, kShape.size()), kShape)) return std::nullopt;

  const chrono::year_month_day date =
      chrono::year(NumberAt(text, 0, 4)) / NumberAt(text, 5) / NumberAt(text, 8);
  const int hour = NumberAt(text, 11), minute = NumberAt(text, 14), second = NumberAt(text, 17);
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  text.remove_prefix(kShape.size());
  // TakeFraction also shortens `text`, which leaves just the ending for the checks below.
  const TimePoint reading = chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) +
                            chrono::seconds(second) + TakeFraction(text);
  if (text.empty()) return DateTime(reading, Kind::Unspecified);
  if (text == "Z") return DateTime(reading, Kind::Utc);
  if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;

  const chrono::minutes offset(NumberAt(text, 1) * 60 + NumberAt(text, 4));
  // 13:00 at +01:00 is 12:00 UTC. The offset itself is not kept, so ToString may write another
  // one.
  return DateTime(text[0] == '+' ? reading - offset : reading + offset, Kind::Local);
}

}  // namespace Engine
