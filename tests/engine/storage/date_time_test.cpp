/*
 * Checks how dates are parsed, written back and related to the local day, under a zone offset that
 * each test sets where it matters.
 */
#include "engine/storage/date_time.h"

#include "support/world_test.h"

namespace {

using namespace std::chrono_literals;
using DateTimeTest = WorldTest;

TEST_F(DateTimeTest, IsWrittenAsTheSameInstantInItsOwnKindOfZone) {
  WallClock::SetZoneOffset(-(3h + 30min));
  // UTC stays UTC and a date without a zone stays without one, but any offset is rewritten as the
  // local one: 01:00 at +02:00 is 23:00 UTC, so 19:30 the day before. Fractions are cut, not
  // rounded, to seven digits and lose trailing zeros.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-01-31T12:00:00Z", "2026-01-31T12:00:00Z"},
      {"2024-02-29T23:59:59.1234567-03:30", "2024-02-29T23:59:59.1234567-03:30"},
      {"2026-01-01T01:00:00.2500+02:00", "2025-12-31T19:30:00.25-03:30"},
      {"2026-01-31T12:00:00.000000199Z", "2026-01-31T12:00:00.0000001Z"},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
  };
  for (const auto& [read, written] : cases) EXPECT_EQ(DateTime::Parse(read).value().ToString(), written);
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
}

TEST_F(DateTimeTest, RefusesWhatIsNoDate) {
  for (const char* text : {"", "2026-01-31", "2026-02-30T00:00:00Z", "2026-01-31T24:00:00Z",
                           "2026-01-31T12:00:00.Z", "2026-01-31T12:00:00+1", "2026-01-31T12:00:00Zulu"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(DateTimeTest, TodayBeginsAtLocalMidnight) {
  WallClock::SetZoneOffset(13h);
  EXPECT_EQ(DateTime::Today().ToString(), "2026-02-01T00:00:00+13:00");
  // The test clock stands at noon UTC on 31 January, which is 01:00 on 1 February here.
  EXPECT_EQ(DateTime::Now() - DateTime::Today(), 1h);
}

}  // namespace
