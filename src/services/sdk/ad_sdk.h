// What the game needs of an advertising mediation SDK. Every event comes on the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // in US dollars
};

struct AdError {
  std::string codeName;
};

enum class ConsentRegion { Unknown, Gdpr, Other };

class AdSdk {
 public:
  virtual std::string platformName() const = 0;
  // Unknown until the SDK is initialised.
  virtual ConsentRegion consentRegion() const = 0;

  virtual void Initialize(const std::string& key) = 0;
  virtual void LoadRewardedAd(const std::string& adUnit) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnit) = 0;
  virtual void ShowConsentFlow() = 0;

  Event<> onInitialized;
  Event<const AdInfo&> onLoaded;
  Event<const AdError&> onLoadFailed;
  Event<const AdError&> onDisplayFailed;
  Event<const AdInfo&> onDisplayed;
  Event<const AdInfo&> onClicked;
  Event<const AdInfo&> onHidden;
  Event<const AdInfo&> onRewardReceived;
  Event<const AdInfo&> onRevenuePaid;

 protected:
  ~AdSdk() = default;
};
