// The time in seconds, and durations as minutes and seconds.
#pragma once

#include <string>

namespace Utils::Time {

// Whole seconds since the start of 1970, UTC.
double NowSeconds();

// As "02:05:678".
std::string FormatTimeMilliSeconds_MM_SS_MS(float milliseconds);
std::string FormatTimeSeconds_MM_SS_MS(float seconds);
// As "02:05".
std::string FormatTimeSeconds_MM_SS(float seconds);

}  // namespace Utils::Time
