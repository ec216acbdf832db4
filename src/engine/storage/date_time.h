// A moment on the calendar that remembers whether it is written as UTC or as the device's local time.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

inline namespace Engine {

// Tenths of a microsecond: the seven decimals of the written form.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Compared and subtracted as instants, so a change of time zone or of summer time makes no time pass.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  // The never-set value: midnight of 1 January of the year 1.
  DateTime() = default;

  static DateTime Now();
  static DateTime UtcNow();
  // The local midnight that began today.
  static DateTime Today();

  // ISO 8601, as in "2026-01-31T13:00:00.25+01:00": a UTC time ends in Z, a local one in the device's offset,
  // and one of unspecified kind in neither.
  std::string ToString() const;
  static std::optional<DateTime> Parse(std::string_view text);

  Instant instant() const { return std::chrono::floor<Instant::duration>(time_); }

  DateTime operator+(TimeSpan span) const { return {time_ + span, kind_}; }
  DateTime operator-(TimeSpan span) const { return {time_ - span, kind_}; }
  TimeSpan operator-(const DateTime& other) const { return time_ - other.time_; }
  bool operator==(const DateTime& other) const { return time_ == other.time_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return time_ <=> other.time_; }

 private:
  using TimePoint = std::chrono::sys_time<TimeSpan>;

  DateTime(TimePoint time, Kind kind) : time_(time), kind_(kind) {}

  TimePoint time_ = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
  Kind kind_ = Kind::Unspecified;
};

}  // namespace Engine
