// Stands in for the advertising SDK: a card that counts down in place of a video.
#pragma once

#include <optional>

#include "services/sdk/ad_sdk.h"
#include "services/stand_ins/stand_in.h"

// A failing one still initialises; its loads and shows fail.
class LocalAds final : public StandIn, public AdSdk {
 public:
  static constexpr float kAdSeconds = 3;

  std::string platformName() const override { return "StandIn"; }
  ConsentRegion consentRegion() const override { return initialized_ ? region : ConsentRegion::Unknown; }
  void Initialize(const std::string& key) override;
  void LoadRewardedAd(const std::string& adUnit) override;
  bool IsRewardedAdReady(const std::string& adUnit) const override { return loaded_ == adUnit; }
  void ShowRewardedAd(const std::string& adUnit) override;
  void ShowConsentFlow() override;

  ConsentRegion region = ConsentRegion::Gdpr;
  std::optional<bool> consent;  // the player's last answer in this run

 private:
  bool initialized_ = false;
  std::optional<std::string> loaded_;
};
