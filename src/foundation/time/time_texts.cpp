/*
 * Durations are cut to whole units, split by division and remainder, and written with zero
 * padding. Minutes are not carried into hours, so 3600 seconds shows as "60:00".
 */
#include "foundation/time/time_texts.h"

#include "engine/core/time.h"
#include "foundation/text/formatting.h"
#include "foundation/text/rounding.h"

namespace Utils::Time {
namespace {

constexpr std::string_view kWithMilliseconds = "{0:00}:{1:00}:{2:000}";

}  // namespace

double NowSeconds() {
  return static_cast<double>(
      std::chrono::floor<std::chrono::seconds>(WallClock::Now()).time_since_epoch().count());
}

std::string FormatTimeMilliSeconds_MM_SS_MS(float milliseconds) {
  const int whole = TruncateToInt(milliseconds);
  // 125678 gives 2 minutes, 125 % 60 = 5 seconds and 678 milliseconds.
  return FormatText(kWithMilliseconds, whole / 60000, whole / 1000 % 60, whole % 1000);
}

std::string FormatTimeSeconds_MM_SS_MS(float seconds) {
  const int whole = TruncateToInt(seconds);
  // The part cut off above supplies the milliseconds: 125.5 leaves 0.5, written as 500.
  const float fraction = seconds - static_cast<float>(whole);
  return FormatText(kWithMilliseconds, whole / 60, whole % 60, TruncateToInt(fraction * 1000));
}

std::string FormatTimeSeconds_MM_SS(float seconds) {
  const int whole = TruncateToInt(seconds);
  return FormatText("{0:00}:{1:00}", whole / 60, whole % 60);
}

}  // namespace Utils::Time
