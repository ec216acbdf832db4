// Sends app events to the social network's SDK.
#pragma once

#include <string>

#include "foundation/helpers/singleton.h"

namespace Ostrel {

class SocialSdk final : public Singleton<SocialSdk> {
 public:
  void Initialize();
  // Dropped silently until the SDK is initialised.
  void LogEvent(const std::string& eventName);

  bool Initialized = false;

 protected:
  void OnCreate() override { object().KeepAcrossLoads(); }
};

}  // namespace Ostrel
