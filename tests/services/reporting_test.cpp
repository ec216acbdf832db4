#include "services/reporting/analytics_service.h"
#include "services/reporting/attribution_service.h"
#include "services/reporting/social_sdk.h"
#include "services/services_test.h"

namespace {

using namespace Ostrel;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using ReportingTest = ServicesTest;

TEST_F(ReportingTest, EveryAnalyticsEventCarriesItsParametersInOrder) {
  auto& analytics = AnalyticsService::Instance();
  analytics.CheckAndFixDependencies();
  RunSeconds(1);
  // Drops whatever the start itself reported, so that only the events below are compared.
  TakeReports();

  analytics.LogEventLevelStart(3);
  analytics.LogEventLevelEnd(3, true);
  // The outcome is sent as a number, 1 for a win and 0 for a loss.
  analytics.LogEventLevelEnd(4, false);
  // Both arguments are plain ints that are easy to swap: 7 is the player's level and 2 the level
  // name, here and in the three calls that follow.
  analytics.LogEventLevelUp(7, 2);
  analytics.LogStoreItemPurchase("GOLD", 7, 2);
  analytics.SpendCurrency("gold", 50, 7, 2);
  analytics.EarnCurrency("tech", 5, 7, 2);
  analytics.SendAdRevenuePaidEvent({"unit", "network", "placement", 0.25});
  EXPECT_THAT(
      TakeReports(),
      ElementsAre(
          R"({"service":"analytics","event":"level_start","parameters":{"level_name":3}})",
          EndsWith(R"("level_end","parameters":{"level_name":3,"value":1}})"),
          EndsWith(R"("level_end","parameters":{"level_name":4,"value":0}})"),
          EndsWith(R"("level_up","parameters":{"level":7,"level_name":2}})"),
          EndsWith(R"("store_purchase","parameters":{"item_name":"GOLD","level_name":2,"player_level":7}})"),
          EndsWith(R"("spend_virtual_currency","parameters":{"virtual_currency_name":"gold","value":50,)"
                   R"("level_name":2,"player_level":7}})"),
          HasSubstr(R"("earn_virtual_currency","parameters":{"virtual_currency_name":"tech","value":5,)"),
          EndsWith(R"("custom_paid_ad_event","parameters":{"ad_platform":"StandIn","ad_unit_name":"unit",)"
                   R"("ad_format":"placement","value":0.25,"currency":"USD","ad_source":"network"}})")));
}

TEST_F(ReportingTest, ServicesThatFailedToStartSendNothing) {
  standIns().SetBehaviour(StandIn::Behaviour::Fail);
  AnalyticsService::Instance().CheckAndFixDependencies();
  SocialSdk::Instance().Initialize();
  RunSeconds(1);
  standIns().SetBehaviour(StandIn::Behaviour::Work);

  AnalyticsService::Instance().LogEventLevelStart(0);
  SocialSdk::Instance().LogEvent("anything");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unavailable"), HasSubstr("not enabled")));
  EXPECT_EQ(TakeWarnings().size(), 1u);
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ReportingTest, OnlyChosenWinsOfTheFirstDayAreAttributed) {
  AttributionService::SetFirstInstallTimeSource([] { return kStartTime; });
  // -1, 3 and 8 send nothing, 2 and 4 are sent under their own number, and 9 and 19 share the name
  // that ends in 10+. Seven battles thus give four reports.
  for (const int battle : {-1, 2, 3, 4, 8, 9, 19}) AttributionService::Instance().CompleteBattle(battle);
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("battle_day0_2"), HasSubstr("battle_day0_4"),
                                         HasSubstr("battle_day0_10+"), HasSubstr("battle_day0_10+")));

  // Exactly 24 hours after the install is already outside the first day, so battle 2, which was
  // reported above, now sends nothing.
  WallClock::Set(kStartTime + std::chrono::hours(24));
  AttributionService::Instance().CompleteBattle(2);
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ReportingTest, TheJournalBeginsAfreshAtEachStart) {
  AttributionService::Instance().LogEvent("old");
  Restart();
  AttributionService::Instance().LogEvent("new");
  // The line for `old` was never taken, so its absence shows that the restart cleared the journal.
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("new")));
}

}  // namespace
