// What the game needs of an analytics, an install-attribution and a social-network SDK.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/sdk/ad_sdk.h"

struct EventParameter {
  std::string name;
  std::variant<int, double, std::string> value;
};

class AnalyticsSdk {
 public:
  struct DependencyStatus {
    bool available = false;
    std::string name;
  };

  // `done` comes later, on the main thread.
  virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;

 protected:
  ~AnalyticsSdk() = default;
};

class AttributionSdk {
 public:
  struct AdRevenue {
    std::string adPlatform;
    std::string currency;
    AdInfo ad;
  };

  virtual void Start() = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  virtual void LogEvent(const std::string& name) = 0;

 protected:
  ~AttributionSdk() = default;
};

class SocialNetworkSdk {
 public:
  // `done` comes later, on the main thread.
  virtual void Initialize(std::function<void(bool initialized)> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name) = 0;

 protected:
  ~SocialNetworkSdk() = default;
};
