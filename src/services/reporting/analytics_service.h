// The game's events, as the analytics SDK gets them.
#pragma once

#include <string>
#include <vector>

#include "foundation/helpers/singleton.h"
#include "services/sdk/reporting_sdks.h"

namespace Ostrel {

// An event before analytics is enabled is lost, with an error in the log. Stages count from 0.
class AnalyticsService final : public Singleton<AnalyticsService> {
 public:
  void CheckAndFixDependencies();

  void LogEventLevelStart(int level);
  void LogEventLevelEnd(int level, bool win);
  void LogEventLevelUp(int level, int lastStageCompleted);
  void LogStoreItemPurchase(const std::string& item, int playerLevel, int lastStageCompleted);
  void SpendCurrency(const std::string& currency, int amount, int playerLevel, int lastStageCompleted);
  void EarnCurrency(const std::string& currency, int amount, int playerLevel, int lastStageCompleted);
  void SendAdRevenuePaidEvent(const AdInfo& ad);

  bool AnalyticsEnabled = false;

 protected:
  void OnCreate() override { object().KeepAcrossLoads(); }

 private:
  void Send(const std::string& event, const std::vector<EventParameter>& parameters);
};

}  // namespace Ostrel
