/*
 * Keeps a rewarded ad on hand by answering the SDK's events. `InitializeSDK` waits for the SDK to
 * start, then subscribes the handlers and asks for the first ad; a failed load is retried after a
 * growing delay, while a closed ad or one that failed to display leads to a new load at once.
 * `ShowRewardedAd` leaves the caller's callback in `OnRewarededVideoWatched`, and the reward event
 * takes it out and runs it.
 */
#include "services/ads/rewarded_ads.h"

#include "services/reporting/analytics_service.h"
#include "services/reporting/attribution_service.h"
#include "services/reporting/social_sdk.h"
#include "services/sdk/sdks.h"
#include "services/settings.h"

namespace {

// Caps the retry delay at 1 << 6 = 64 seconds, and keeps the shift within an int however many
// loads fail in a row.
constexpr int kLongestRetryExponent = 6;

AdSdk& Sdk() { return *Sdks::Current().ads; }

}  // namespace

RewardedAds::RewardedAds()
    : AdSdkKey(ServiceSettings::kAdSdkKey), RewardedAdUnitId(ServiceSettings::kRewardedAdUnitId) {}

RewardedAds& RewardedAds::Instance() {
  Init();
  return *InstanceOf<RewardedAds>();
}

void RewardedAds::Init() {
  if (InstanceOf<RewardedAds>()) return;
  SceneObject& holder = SceneObject::Create("AdsManager");
  holder.KeepAcrossLoads();
  InstanceOf<RewardedAds>() = holder.Add<RewardedAds>();
}

// Its subscriptions to the SDK end with it.
void RewardedAds::TearDown() {
  if (RewardedAds* ads = InstanceOf<RewardedAds>()) ads->object().DestroyImmediate();
  // Cleared so that a later `Instance()` builds a new component instead of returning the destroyed
  // one.
  InstanceOf<RewardedAds>() = nullptr;
}

void RewardedAds::AddListener(Ref<IAdsListener> listener) {
  if (RewardedAds* ads = InstanceOf<RewardedAds>()) {
    // A destroyed listener's reference reads as null; such entries are swept out here, before the
    // list grows.
    std::erase(ads->listeners, nullptr);
    ads->listeners.push_back(listener);
  }
}

void RewardedAds::RemoveListener(Ref<IAdsListener> listener) {
  if (RewardedAds* ads = InstanceOf<RewardedAds>()) {
    const auto found = std::ranges::find(ads->listeners, listener.get());
    if (found != ads->listeners.end()) ads->listeners.erase(found);
  }
}

void RewardedAds::InvokeListeners(void (IAdsListener::*notice)()) {
  // Walks a copy, because a notice may add or remove listeners. The live list is searched before
  // each call, so one that an earlier notice removed is skipped.
  for (const Ref<IAdsListener>& listener : std::vector(listeners)) {
    const bool stillListening = listener && std::ranges::find(listeners, listener.get()) != listeners.end();
    if (stillListening) Guarded([&] { (*listener.*notice)(); });
  }
}

void RewardedAds::InitializeSDK(std::function<void()> onSDKInitialized) {
  // Subscribed before `Initialize`, so that the SDK's answer cannot be missed. The ad handlers are
  // in place before the caller's callback runs.
  Sdk().onInitialized.Subscribe(*this, [this, onSDKInitialized = std::move(onSDKInitialized)] {
    InitializeRewardedAds();
    if (onSDKInitialized) onSDKInitialized();
  });
  Sdk().Initialize(AdSdkKey);
}

void RewardedAds::InitializeRewardedAds() {
  AdSdk& sdk = Sdk();
  sdk.onLoaded.Subscribe(*this, &RewardedAds::OnRewardedAdLoadedEvent);
  sdk.onLoadFailed.Subscribe(*this, &RewardedAds::OnRewardedAdFailedEvent);
  sdk.onDisplayFailed.Subscribe(*this, &RewardedAds::OnRewardedAdFailedToDisplayEvent);
  sdk.onDisplayed.Subscribe(*this, &RewardedAds::OnRewardedAdDisplayedEvent);
  sdk.onClicked.Subscribe(*this, &RewardedAds::OnRewardedAdClickedEvent);
  sdk.onHidden.Subscribe(*this, &RewardedAds::OnRewardedAdDismissedEvent);
  sdk.onRewardReceived.Subscribe(*this, &RewardedAds::OnRewardedAdReceivedRewardEvent);
  sdk.onRevenuePaid.Subscribe(*this, &RewardedAds::OnRewardedAdRevenuePaidEvent);
  LoadRewardedAd();
}

void RewardedAds::LoadRewardedAd() { Sdk().LoadRewardedAd(RewardedAdUnitId); }

// Real time, or a paused battle would never get its ad.
Routine RewardedAds::LoadRewardedAdAfter(float delay) {
  co_await RealSeconds(delay);
  LoadRewardedAd();
}

bool RewardedAds::ShowRewardedAd(const Tracked& requester, std::function<void()> OnRewardedVideoWatched) {
  if (!Sdk().IsRewardedAdReady(RewardedAdUnitId)) return false;
  // Drops a callback left by an earlier ad that gave no reward, or this ad would pay it out as
  // well.
  OnRewarededVideoWatched.Clear();
  if (OnRewardedVideoWatched) OnRewarededVideoWatched.Subscribe(requester, std::move(OnRewardedVideoWatched));
  Sdk().ShowRewardedAd(RewardedAdUnitId);
  return true;
}

ConsentRegion RewardedAds::consentRegion() const { return Sdk().consentRegion(); }

void RewardedAds::ManagePrivacySettings() { Sdk().ShowConsentFlow(); }

void RewardedAds::OnRewardedAdLoadedEvent() {
  AdsLoaded = true;
  rewardedRetryAttempt = 0;
  InvokeListeners(&IAdsListener::OnAdLoaded);
}

void RewardedAds::OnRewardedAdFailedEvent() {
  // Raised before the delay is worked out, so failures in a row wait 2, 4, 8, 16, 32 and then 64
  // seconds each; a successful load starts the count again.
  ++rewardedRetryAttempt;
  AdsLoaded = false;
  InvokeListeners(&IAdsListener::OnAdFailedToLoad);
  StartRoutine(
      LoadRewardedAdAfter(static_cast<float>(1 << std::min(kLongestRetryExponent, rewardedRetryAttempt))));
}

void RewardedAds::OnRewardedAdFailedToDisplayEvent(const AdError& error) {
  Log::Info("Rewarded ad failed to display with error code: {}", error.codeName);
  OnRewarededVideoWatched.Clear();
  LoadRewardedAd();
}

void RewardedAds::OnRewardedAdDisplayedEvent() { Log::Info("Rewarded ad displayed"); }

void RewardedAds::OnRewardedAdClickedEvent() { Log::Info("Rewarded ad clicked"); }

void RewardedAds::OnRewardedAdDismissedEvent() {
  Log::Info("Rewarded ad dismissed");
  // The waiting callback is left alone, so a reward reported after the ad closes can still reach
  // it.
  LoadRewardedAd();
}

void RewardedAds::OnRewardedAdReceivedRewardEvent() {
  // The event is emptied before it is raised: a second report finds nothing to run, and a callback
  // that shows another ad can leave its own callback without losing it.
  Guarded([&] { std::exchange(OnRewarededVideoWatched, {}).Raise(); });
  Log::Info("Rewarded ad received reward");
}

void RewardedAds::OnRewardedAdRevenuePaidEvent(const AdInfo& ad) {
  Log::Info("Rewarded ad revenue paid");
  Ostrel::AttributionService::Instance().AdRevenue(ad);
  Ostrel::AnalyticsService::Instance().SendAdRevenuePaidEvent(ad);
  Ostrel::SocialSdk::Instance().LogEvent("ad_reward_paid");
}
