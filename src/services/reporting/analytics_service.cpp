/*
 * Turns the game's events into named parameter lists and passes them through `Send`, the one way
 * to the SDK's event log here. `CheckAndFixDependencies` has to run first: `Send` lets events
 * through only once the SDK has answered that its dependencies are available.
 */
#include "services/reporting/analytics_service.h"

#include "services/sdk/sdks.h"

namespace Ostrel {
namespace {

// Despite its text, this key carries the stage as a number; the player's own level goes under
// `kPlayerLevel`.
constexpr const char* kStage = "level_name";
constexpr const char* kValue = "value";
constexpr const char* kPlayerLevel = "player_level";

// Spending and earning share these parameters, so the event's name alone tells the direction and
// `amount` is passed on with its sign unchanged.
std::vector<EventParameter> CurrencyFlow(const std::string& currency, int amount, int playerLevel,
                                         int stage) {
  return {
      {"virtual_currency_name", currency}, {kValue, amount}, {kStage, stage}, {kPlayerLevel, playerLevel}};
}

}  // namespace

void AnalyticsService::CheckAndFixDependencies() {
  Sdks::Current().analytics->CheckAndFixDependencies(
      [self = Ref(this)](const AnalyticsSdk::DependencyStatus& status) {
        // The answer comes later, when the service may already have been destroyed.
        if (!self) return;
        if (!status.available)
          return Log::Error("Could not resolve the analytics dependencies: {}", status.name);
        // Set only on success; after a failed check each event still ends as an error in the log.
        self->AnalyticsEnabled = true;
        Sdks::Current().analytics->ReportUncaughtExceptionsAsFatal();
        Log::Info("Analytics is initialised");
      });
}

void AnalyticsService::Send(const std::string& event, const std::vector<EventParameter>& parameters) {
  if (!AnalyticsEnabled)
    return Log::Error("The event {} was not logged because analytics is not enabled", event);
  Sdks::Current().analytics->LogEvent(event, parameters);
}

void AnalyticsService::LogEventLevelStart(int level) { Send("level_start", {{kStage, level}}); }

void AnalyticsService::LogEventLevelEnd(int level, bool win) {
  // A parameter holds an int, a double or a string, so a win is sent as 1 and a loss as 0.
  Send("level_end", {{kStage, level}, {kValue, win ? 1 : 0}});
}

void AnalyticsService::LogEventLevelUp(int level, int lastStageCompleted) {
  Send("level_up", {{"level", level}, {kStage, lastStageCompleted}});
}

void AnalyticsService::LogStoreItemPurchase(const std::string& item, int playerLevel,
                                            int lastStageCompleted) {
  Send("store_purchase", {{"item_name", item}, {kStage, lastStageCompleted}, {kPlayerLevel, playerLevel}});
}

void AnalyticsService::SpendCurrency(const std::string& currency, int amount, int playerLevel,
                                     int lastStageCompleted) {
  Send("spend_virtual_currency", CurrencyFlow(currency, amount, playerLevel, lastStageCompleted));
}

void AnalyticsService::EarnCurrency(const std::string& currency, int amount, int playerLevel,
                                    int lastStageCompleted) {
  Send("earn_virtual_currency", CurrencyFlow(currency, amount, playerLevel, lastStageCompleted));
}

void AnalyticsService::SendAdRevenuePaidEvent(const AdInfo& ad) {
  Send("custom_paid_ad_event", {{"ad_platform", Sdks::Current().ads->platformName()},
                                {"ad_unit_name", ad.adUnitIdentifier},
                                {"ad_format", ad.placement},
                                {kValue, ad.revenue},
                                {"currency", "USD"},
                                {"ad_source", ad.networkName}});
}

}  // namespace Ostrel
