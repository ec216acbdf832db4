/*
 * Checks how the wallet gains, spends and regenerates currencies and whom it tells. Gains and
 * payments run inside Changed, raise change events and are passed on to analytics with the
 * player's progress. Regeneration hangs on a stored time for each currency: a tick pays the whole
 * intervals since then, up to a maximum, and reports the time left. Most of its tests set that
 * time by hand and then tick, rather than wait.
 */
#include "player/player_test.h"
#include "services/reporting/analytics_service.h"
#include "services/sdk/sdks.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;
using enum CurrencyTypes;
using testing::ElementsAre;
using PlayerWalletTest = PlayerTest;

TEST(CurrencyID, NamesItsTypeAndSubTypeAndGivesThemBack) {
  const Currency plain(5, CurrencyTypes::GOLD);
  // Type and sub-type are lowered and joined by a colon; a plain currency has no colon.
  const Currency material(3, CurrencyTypes::MATERIALS, "HAT");
  EXPECT_EQ(plain.ID, "gold");
  EXPECT_EQ(plain.GetSubType(), "");
  EXPECT_EQ(material.ID, "materials:hat");
  EXPECT_EQ(material.GetCurrencyType(), CurrencyTypes::MATERIALS);
  EXPECT_EQ(material.GetSubType(), "hat");
}

TEST_F(PlayerWalletTest, StartValuesComeOnlyOnce) {
  EXPECT_TRUE(Changed([&] { return wallet().Spend(200, GOLD); }));
  Restart();

  // The start gives 200 gold; a wallet emptied by its player must not be filled again at the next
  // start.
  EXPECT_EQ(wallet().GetAmount(GOLD), 0);
  EXPECT_FALSE(Changed([&] { return wallet().Spend(1, GOLD); }));
}

TEST_F(PlayerWalletTest, APriceIsPaidWholeOrNotAtAll) {
  const Price price = library().GetWeaponByIdx(0)->GetUpgradePrice(1).value();
  int changes = 0;
  std::vector<Currency> spent;
  wallet().onWalletDidChange.Subscribe([&] { ++changes; });
  wallet().onSpent.Subscribe([&](const Currency& cost) { spent.push_back(cost); });

  EXPECT_FALSE(Changed([&] { return wallet().Spend(price); }));
  Changed([&] { wallet().GainCurrency(4, BLUEPRINTS, "Weapon.Gun"); });
  // The gold would suffice, but 4 of the 5 blueprints do not, and then no gold may be taken
  // either.
  EXPECT_FALSE(Changed([&] { return wallet().Spend(price); }));
  Changed([&] { wallet().GainCurrency("blueprints:weapon.gun", 2); });
  EXPECT_TRUE(Changed([&] { return wallet().Spend(price); }));

  // Two gains and one payment. Refusals raise nothing, and a payment in two currencies raises one
  // change but an onSpent for each.
  EXPECT_EQ(changes, 3);
  EXPECT_THAT(spent, ElementsAre(Currency(100, GOLD), Currency(5, BLUEPRINTS, "Weapon.Gun")));
  Restart();
  EXPECT_EQ(wallet().GetAmount(GOLD), 100);
  EXPECT_EQ(wallet().GetAmount(BLUEPRINTS, "Weapon.Gun"), 1);
}

TEST_F(PlayerWalletTest, GainsSaturateAndAllButTheFirstAreReported) {
  constexpr int kMost = std::numeric_limits<int>::max();
  std::vector<Currency> earned;
  wallet().onEarned.Subscribe([&](const Currency& gain) { earned.push_back(gain); });

  Changed([&] { wallet().GainCurrency(kMost, MATERIALS, "HAT"); });
  Changed([&] { wallet().GainCurrency(2, MATERIALS, "hat"); });

  EXPECT_EQ(wallet().GetAmount(MATERIALS, "hat"), kMost);
  // The first gain of a currency is not reported. The second is reported as 2, although the full
  // balance could take in none of it.
  EXPECT_THAT(earned, ElementsAre(Currency(2, MATERIALS, "hat")));
  EXPECT_EQ(wallet().currencies.back().GetCurrencyType(), MATERIALS);
}

TEST_F(PlayerWalletTest, AnalyticsHearsOfEachFlowWithTheStagesWonAndTheLevel) {
  struct Recorder : Tracked, AnalyticsSdk {
    // Answers at once, so analytics is enabled by the time CheckAndFixDependencies returns.
    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override {
      done({.available = true});
    }
    void ReportUncaughtExceptionsAsFatal() override {}
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
      std::string& event = events.emplace_back(name);
      for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event += fmt::format(" {}", value); }, parameter.value);
      }
    }

    std::vector<std::string> events;
  } sdk;
  Sdks::Current().analytics = sdk;
  AnalyticsService::Instance().CheckAndFixDependencies();
  // Comes before the flows, whose events end in the state at that moment: 1 stage won and level 2.
  Changed([&] { profile().GainExp(100); });
  Changed([&] { profile().progression->CompleteStage(0, 1); });

  Changed([&] { wallet().GainCurrency(30, GOLD); });
  Changed([&] { wallet().Spend(4, STAMINA); });

  EXPECT_THAT(sdk.events,
              ElementsAre("earn_virtual_currency gold 30 1 2", "spend_virtual_currency stamina 4 1 2"));
}

TEST_F(PlayerWalletTest, AFlowBeforeAnalyticsExistsIsRefusedWithAnErrorLine) {
  AnalyticsService::Instance().object().DestroyImmediate();

  Changed([&] { wallet().GainCurrency(30, GOLD); });

  EXPECT_THAT(TakeErrors(),
              ElementsAre("The event earn_virtual_currency was not logged because analytics is not enabled"));
}

TEST_F(PlayerWalletTest, TheTickRunsThroughAPauseAndCountsDownToTheNextUnit) {
  std::vector<std::string> timers;
  wallet().onRegenTimer.Subscribe(
      [&](const CurrencyInfo&, const std::string& text) { timers.push_back(text); });
  Time::SetScale(0);

  RunSeconds(1.5f);

  EXPECT_EQ(wallet().GetAmount(STAMINA), 6);
  EXPECT_THAT(timers, ElementsAre("05m 00s", testing::AnyOf("04m 59s", "04m 58s")));
  // Whole hours are dropped from the text.
  EXPECT_EQ(PlayerWallet::FormatTime(1h + 5min + 7s), "05m 07s");
}

TEST_F(PlayerWalletTest, TimeAwayPaysWholeIntervalsUpToTheMaximum) {
  const struct {
    TimeSpan away;
    bool bought;
    int stamina;
  } cases[] = {{299s, false, 0}, {300s, false, 1}, {1000s, false, 3},
               {100s, true, 3},  {-1h, false, 0},  {DateTime::Now() - DateTime(), true, 10}};
  for (const auto& [away, bought, stamina] : cases) {
    // Starts from zero, so that the amount is the gain: 1000 s hold three whole intervals of 300
    // s, and the last case stops at the maximum of 10.
    Changed([&] { wallet().Spend(wallet().GetAmount(STAMINA), STAMINA); });
    wallet().regenTimestamps[STAMINA] = DateTime::Now() - away;
    profile().profileData->boughtStaminaSpeed = bought;

    wallet().TickCurrencyRegen();

    EXPECT_EQ(wallet().GetAmount(STAMINA), stamina) << away.count();
  }
}

TEST_F(PlayerWalletTest, AStoredTimeStillToComeCountsFromNowOnceItIsAnIntervalAhead) {
  // More than 300 s ahead, the stored time gives way to now, and 5 minutes later a unit is due. At
  // 100 s ahead it is kept: 400 s are left, written as 06m 40s, and after 300 s nothing is due
  // yet.
  const struct {
    TimeSpan ahead;
    const char* timer;
    int gainedAfterAnInterval;
  } cases[] = {{24 * 365 * 3h + 17min, "05m 00s", 1}, {301s, "05m 00s", 1}, {100s, "06m 40s", 0}};
  std::vector<std::string> timers;
  wallet().onRegenTimer.Subscribe(
      [&](const CurrencyInfo&, const std::string& text) { timers.push_back(text); });
  for (const auto& [ahead, timer, gained] : cases) {
    const int before = wallet().GetAmount(STAMINA);
    timers.clear();
    wallet().regenTimestamps[STAMINA] = DateTime::Now() + ahead;

    wallet().TickCurrencyRegen();
    WallClock::Set(WallClock::Now() + 5min);
    wallet().TickCurrencyRegen();

    EXPECT_EQ(timers.front(), timer) << ahead.count();
    EXPECT_EQ(wallet().GetAmount(STAMINA), before + gained) << ahead.count();
  }
}

TEST_F(PlayerWalletTest, NoBacklogBuildsUpAboveTheMaximum) {
  Changed([&] { wallet().GainCurrency(20, STAMINA); });
  // Ten hours are 120 intervals. A tick above the maximum must use them up, or the tick after the
  // spending would pay them out at once.
  wallet().regenTimestamps[STAMINA] = DateTime::Now() - 10h;
  // No countdown is reported at or above the maximum of 10.
  wallet().onRegenTimer.Subscribe([] { EXPECT_LT(wallet().GetAmount(STAMINA), 10); });

  wallet().TickCurrencyRegen();
  EXPECT_TRUE(Changed([&] { return wallet().Spend(25, STAMINA); }));
  wallet().TickCurrencyRegen();

  EXPECT_EQ(wallet().GetAmount(STAMINA), 0);
}

}  // namespace
}  // namespace Ostrel
