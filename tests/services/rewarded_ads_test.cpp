#include "services/ads/rewarded_ads.h"

#include "engine/input/input.h"
#include "services/reporting/analytics_service.h"
#include "services/reporting/social_sdk.h"
#include "services/services_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener final : Tracked, IAdsListener {
  void OnAdFailedToLoad() override { failures.push_back(Time::RealNow()); }
  void OnAdLoaded() override {
    ++loads;
    // Runs in the middle of a notification round, which lets a test change the list of listeners
    // while it is being walked.
    if (onLoad) onLoad();
  }

  std::vector<double> failures;
  int loads = 0;
  std::function<void()> onLoad;
};

class RewardedAdsTest : public ServicesTest {
 protected:
  RewardedAdsTest() {
    // The callback starts the services that report on ads; without them the journal would lack
    // their events.
    ads.InitializeSDK([] {
      Ostrel::AnalyticsService::Instance().CheckAndFixDependencies();
      Ostrel::SocialSdk::Instance().Initialize();
    });
  }

  bool Show(const Tracked& requester) {
    return ads.ShowRewardedAd(requester, [this] { ++rewards; });
  }

  RewardedAds& ads = RewardedAds::Instance();
  Listener listener;
  int rewards = 0;
};

TEST_F(RewardedAdsTest, FailedLoadsBackOffOnRealTimeUntilOneSucceeds) {
  standIns().ads.behaviour = StandIn::Behaviour::Fail;
  RewardedAds::AddListener(listener);
  // With game time standing still, retries can only come from real time.
  Time::SetScale(0);
  // The gaps add up to 190 seconds, which leaves two for the first failure and ends well before a
  // ninth.
  RunSeconds(192);
  std::vector<long> gaps;
  for (std::size_t i = 1; i < listener.failures.size(); ++i) {
    gaps.push_back(std::lround(listener.failures[i] - listener.failures[i - 1]));
  }
  EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 32, 64, 64));
  EXPECT_FALSE(ads.AdsLoaded || Show(listener));

  standIns().ads.behaviour = StandIn::Behaviour::Work;
  // The wait in progress may last up to 64 seconds, and one more allows for the load.
  ASSERT_TRUE(RunUntil([&] { return ads.AdsLoaded; }, 65));

  // The display fails, and so do the loads after it.
  standIns().ads.behaviour = StandIn::Behaviour::Fail;
  listener.failures.clear();
  EXPECT_TRUE(Show(listener));
  RunSeconds(3);
  // The successful load reset the delay: one load fails right after the display and the next two
  // seconds later, not 64.
  EXPECT_EQ(listener.failures.size(), 2u);
  EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedAdsTest, AnAdWatchedToItsEndRewardsOnceAndReportsItsRevenue) {
  RunSeconds(1);
  TakeReports();
  ASSERT_TRUE(Show(listener));
  // Only one ad can be up at a time, so the second request is refused.
  EXPECT_FALSE(Show(listener));
  Input::PressKey(Key::Escape);
  RunFrames();
  EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
  TapText("Stand-in Ad");
  // A tap counts as a click, but the reward waits until the ad has run to its end.
  EXPECT_EQ(rewards, 0);

  RunSeconds(LocalAds::kAdSeconds + 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("Rewarded ad clicked"));
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(R"("attribution","event":"ad_revenue")"),
                                         HasSubstr("custom_paid_ad_event"), HasSubstr("ad_reward_paid")));
}

TEST_F(RewardedAdsTest, NothingIsRewardedForAnAdClosedEarlyOrToARequesterThatIsGone) {
  RunSeconds(1);
  ASSERT_TRUE(Show(listener));
  RunSeconds(1);
  TapText("Skip");
  RunSeconds(5);

  // The temporary requester is destroyed at the end of this statement, while its ad is still
  // playing, so the callback must not run.
  ASSERT_TRUE(Show(Tracked()));
  RunSeconds(5);
  EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedAdsTest, ListenersMayComeAndGoWhileTheyAreNotified) {
  Listener removed;
  Listener added;
  auto destroyed = std::make_unique<Listener>();
  listener.onLoad = [&] {
    RewardedAds::RemoveListener(removed);
    RewardedAds::AddListener(added);
    destroyed.reset();
  };
  // The first listener is added twice and notified twice. The others come after its first turn, so
  // they are removed or destroyed before theirs, and the one added during the round is not called
  // in it.
  for (Listener* each : {&listener, &removed, destroyed.get(), &listener}) RewardedAds::AddListener(each);
  RunSeconds(1);
  EXPECT_THAT((std::array{listener.loads, removed.loads, added.loads}), ElementsAre(2, 0, 0));
}

TEST_F(RewardedAdsTest, TheConsentDialogKeepsThePlayersAnswer) {
  // The region is known only after the SDK has had time to start.
  EXPECT_EQ(ads.consentRegion(), ConsentRegion::Unknown);
  RunSeconds(1);
  EXPECT_EQ(ads.consentRegion(), ConsentRegion::Gdpr);
  ads.ManagePrivacySettings();
  RunSeconds(1);
  TapText("Refuse");
  EXPECT_EQ(standIns().ads.consent, false);
}

}  // namespace
