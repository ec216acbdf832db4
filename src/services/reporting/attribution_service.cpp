/*
 * Passes ad revenue and named events to the attribution SDK, except in a debug build.
 * `CompleteBattle` reports chosen battles while `IsOnDay0` holds, which needs the install-time
 * source to be set first.
 */
#include "services/reporting/attribution_service.h"

#include "services/sdk/sdks.h"

namespace Ostrel {
namespace {

struct FirstInstall {
  std::function<Instant()> time;
};

bool IsDevelopmentRun() { return App::platform().isDebugBuild; }

}  // namespace

void AttributionService::SetFirstInstallTimeSource(std::function<Instant()> firstInstallTime) {
  WorldState<FirstInstall>().time = std::move(firstInstallTime);
}

void AttributionService::Initialize() {
  if (IsDevelopmentRun()) return Log::Info("Attribution is not started in a development build");
  Sdks::Current().attribution->Start();
  Initialized = true;
}

void AttributionService::AdRevenue(const AdInfo& ad) {
  if (IsDevelopmentRun()) return;
  Sdks::Current().attribution->ReportAdRevenue({Sdks::Current().ads->platformName(), "USD", ad});
  Log::Info("Sending AdRevenue Event: {0} - {1} - USD {2}", ad.networkName, ad.placement, ad.revenue);
}

void AttributionService::CompleteBattle(int battle) {
  if (!IsOnDay0()) return;
  // Battles 0, 1, 3 and 5 to 8 send nothing; from 9, the tenth, every battle sends the same name.
  if (battle == 2 || battle == 4) {
    LogEvent(fmt::format("battle_day0_{0}", battle));
  } else if (battle >= 9) {
    LogEvent("battle_day0_10+");
  }
}

bool AttributionService::IsOnDay0() const {
  const auto& firstInstallTime = WorldState<FirstInstall>().time;
  // A span of 24 hours, not a calendar day: an install at 20:00 counts until 20:00 the next day.
  return firstInstallTime && WallClock::Now() - firstInstallTime() < std::chrono::hours(24);
}

void AttributionService::LogEvent(const std::string& name) {
  Log::Info("Sending Event: {}", name);
  if (!IsDevelopmentRun()) Sdks::Current().attribution->LogEvent(name);
}

}  // namespace Ostrel
