// The current world's clocks: game time, real time and the calendar.
#pragma once

#include <chrono>
#include <cstdint>

inline namespace Engine {

namespace Time {

inline constexpr float kFixedStep = 0.02f;
// Frame times are floats, so a hundred frames of 0.01 s add up to a hair less than a second. A wait counts as
// over when it is this close to its end.
inline constexpr double kTolerance = 1e-5;

// Game seconds since the last frame; kFixedStep during a fixed step.
float Delta();
// Real seconds since the last frame, whatever the time scale.
float RealDelta();
// Game and real seconds since the world began.
double Now();
double RealNow();
std::int64_t FrameCount();

// Game seconds per real second: 0 pauses. A change counts from the next frame, but 0 stops fixed steps at
// once.
float Scale();
void SetScale(float scale);

// The frames per second that the host paces itself to.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time

// Which of the two frame clocks something runs on.
enum class TimeBase { Game, Real };

inline float DeltaOf(TimeBase base) { return base == TimeBase::Game ? Time::Delta() : Time::RealDelta(); }

// A moment on the calendar, and the same as a wall clock in the player's time zone shows it.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The device's clock and time zone, unless a test or a tool has set its own.
namespace WallClock {

Instant Now();
LocalTime LocalNow();
// How far local time is ahead of UTC at that moment.
std::chrono::seconds ZoneOffset(Instant at);

// From here on the clock follows the world's real time, starting at `now`.
void Set(Instant now);
void SetZoneOffset(std::chrono::seconds offset);

}  // namespace WallClock

}  // namespace Engine
