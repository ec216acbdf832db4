/*
 * Gives access to the current world's clocks and works out the calendar time. The calendar comes
 * from the system unless an override is set, and that override is world state, so it ends with its
 * world. Calls throw when there is no world.
 */
#include "engine/core/time.h"

#include <ctime>
#include <optional>

#include "engine/core/world.h"

inline namespace Engine {
namespace {

World::Clocks& Clocks() { return World::Current().clocks; }

struct CalendarOverride {
  std::optional<Instant> worldStart;
  std::optional<std::chrono::seconds> zoneOffset;
};

std::chrono::microseconds WorldAge() {
  return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Time::RealNow()));
}

}  // namespace

namespace Time {

float Delta() { return Clocks().delta; }
float RealDelta() { return Clocks().realDelta; }
double Now() { return Clocks().now; }
double RealNow() { return Clocks().realNow; }
std::int64_t FrameCount() { return Clocks().frameCount; }
float Scale() { return Clocks().scale; }
// Negative values and NaN both fail the comparison and become 0.
void SetScale(float scale) { Clocks().scale = scale > 0 ? scale : 0; }
int TargetFrameRate() { return Clocks().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { Clocks().targetFrameRate = framesPerSecond; }

}  // namespace Time

namespace WallClock {

Instant Now() {
  if (const auto start = WorldState<CalendarOverride>().worldStart) return *start + WorldAge();
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

LocalTime LocalNow() {
  const Instant now = Now();
  return LocalTime(now.time_since_epoch() + ZoneOffset(now));
}

std::chrono::seconds ZoneOffset(Instant at) {
  if (const auto offset = WorldState<CalendarOverride>().zoneOffset) return *offset;
  // Floor, not truncation, keeps moments before 1970 in the right second: -0.5 s becomes -1.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

// Set to 12:00:00 at world age 30 s, this stores 11:59:30; at age 40 s, Now() adds 40 and gives
// 12:00:10.
void Set(Instant now) { WorldState<CalendarOverride>().worldStart = now - WorldAge(); }
void SetZoneOffset(std::chrono::seconds offset) { WorldState<CalendarOverride>().zoneOffset = offset; }

}  // namespace WallClock

}  // namespace Engine
