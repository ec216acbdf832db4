// The game's one gateway to rewarded video ads: it keeps an ad loaded, shows it and hands out the reward.
#pragma once

#include <functional>
#include <vector>

#include "engine/core.h"
#include "services/sdk/ad_sdk.h"

// For a Tracked object, such as a component. One that is destroyed simply drops out.
class IAdsListener {
 public:
  virtual void OnAdFailedToLoad() = 0;
  virtual void OnAdLoaded() = 0;

 protected:
  ~IAdsListener() = default;
};

class RewardedAds final : public Component {
 public:
  static RewardedAds& Instance();
  static void Init();
  static void TearDown();
  // Both do nothing while there is no instance.
  static void AddListener(Ref<IAdsListener> listener);
  static void RemoveListener(Ref<IAdsListener> listener);

  RewardedAds();

  void InitializeSDK(std::function<void()> onSDKInitialized);

  // False, and nothing changes, when no ad is ready. The callback runs once, if the ad is watched to its end
  // and `requester` is still there; nothing tells of an ad that is closed early.
  bool ShowRewardedAd(const Tracked& requester, std::function<void()> OnRewardedVideoWatched);

  ConsentRegion consentRegion() const;
  void ManagePrivacySettings();

  // Stays true while the next ad is loading, until a load fails.
  bool AdsLoaded = false;

 private:
  void InitializeRewardedAds();
  void LoadRewardedAd();
  Routine LoadRewardedAdAfter(float delay);
  void InvokeListeners(void (IAdsListener::*notice)());

  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent();
  void OnRewardedAdFailedToDisplayEvent(const AdError& error);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdClickedEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnRewardedAdRevenuePaidEvent(const AdInfo& ad);

  std::string AdSdkKey;
  std::string RewardedAdUnitId;
  int rewardedRetryAttempt = 0;
  Event<> OnRewarededVideoWatched;
  std::vector<Ref<IAdsListener>> listeners;
};
