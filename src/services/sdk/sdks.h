// The outside services of the current world.
#pragma once

#include "services/sdk/ad_sdk.h"
#include "services/sdk/purchase_sdk.h"
#include "services/sdk/reporting_sdks.h"

struct Sdks {
  // The local stand-ins, unless the host has put its own here before the game starts.
  static Sdks& Current();

  Ref<AdSdk> ads;
  Ref<AnalyticsSdk> analytics;
  Ref<AttributionSdk> attribution;
  Ref<SocialNetworkSdk> social;
  Ref<Purchasing::PurchaseSdk> purchases;
};
