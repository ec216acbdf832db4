// Tells the install-attribution SDK of ad revenue, and of how far a player gets on the first day.
#pragma once

#include <functional>
#include <string>

#include "engine/core/time.h"
#include "foundation/helpers/singleton.h"
#include "services/sdk/ad_sdk.h"
#include "services/sdk/purchase_sdk.h"

namespace Ostrel {

// A developer's debug build sends nothing, so that it never counts as an install.
class AttributionService final : public Singleton<AttributionService> {
 public:
  // The time is kept with the player's profile, which this layer cannot see. Without it no day is the first.
  static void SetFirstInstallTimeSource(std::function<Instant()> firstInstallTime);

  void Initialize();
  void AdRevenue(const AdInfo& ad);
  // `battle` counts from 0.
  void CompleteBattle(int battle);
  bool IsOnDay0() const;
  void LogEvent(const std::string& name);
  // Purchases are not reported for attribution.
  void InAppPurchase(const Purchasing::Product& /*product*/, bool /*isRestored*/) {}

  bool Initialized = false;

 protected:
  void OnCreate() override { object().KeepAcrossLoads(); }
};

}  // namespace Ostrel
