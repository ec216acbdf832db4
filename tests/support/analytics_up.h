// For fixtures that play without the boot, which is what brings analytics up in the game. The wallet reports
// every flow to it, and an event while it is down is an error.
#pragma once

#include "services/reporting/analytics_service.h"

inline void BringUpAnalytics() { Ostrel::AnalyticsService::Instance().AnalyticsEnabled = true; }
