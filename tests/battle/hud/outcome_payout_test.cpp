// A battle pays what it had earned in the moment its outcome was decided. The battle goes on for a second
// after that, and what happens in it is no longer the player's: a wall that fell just before the last kill,
// or a retreat just before it, is a defeat, and is paid as one.
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/payout_tally.h"
#include "battle/hud/hud_test.h"
#include "services/stand_ins/local_reporting.h"

using enum Ostrel::CurrencyTypes;

namespace {

class OutcomePayoutTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StageEconomy::instance()->stageEconomyInfoList.stageEconomy[0].drops = {
        .gold = 120, .exp = 40, .blueprint = 2, .material = 3, .star = 1};
  }

  // A share of the drops for the first wave, and the last one under way.
  void FightUpToTheLastWave() {
    Fight();
    before = Holdings();
    DefeatWave();
    PickCard();
    stage().UndefeatedWaveIndex = stage().WaveCount - 1;
  }

  // What the battle has earned so far, in the same order.
  static std::vector<int> Earned() {
    const DropManager::Drops& earned = DropManager::Instance().earnedDrops;
    const auto amount = [&](Ostrel::CurrencyTypes type) {
      const auto found = earned.find(type);
      return found == earned.end() ? 0 : found->second.amount;
    };
    return {amount(GOLD), amount(EXPERIENCE), amount(MATERIALS), amount(BLUEPRINTS), amount(STARS)};
  }

  // Kills the last enemy within the second after the outcome, then leaves the result screen.
  void KillTheLastEnemyAndLeave() {
    driver.Wait(0.5f);
    KillOne();
    driver.Until("OK");
    driver.Wait(3);
    EXPECT_TRUE(driver.Sees("Defeat"));
    LeaveResult();
  }

  std::vector<int> before;
};

TEST_F(OutcomePayoutTest, ALossJustBeforeTheLastKillIsPaidAsADefeat) {
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"the wall falls", [] { wall().ReduceHealth(3000, nullptr); }},
      {"a retreat",
       [&] {
         driver.Tap("/HUD/Pause");
         driver.Wait(0.3f);
         driver.Tap("Retreat");
       }},
  };
  for (const auto& [loss, lose] : losses) {
    SCOPED_TRACE(loss);
    FightUpToTheLastWave();
    lose();
    const std::vector<int> earned = Earned();
    ASSERT_NE(earned, (std::vector{120, 40, 3, 2, 1})) << "the first wave should not have paid everything";
    KillTheLastEnemyAndLeave();
    EXPECT_EQ(GainedSince(before), earned);
    EXPECT_EQ(profile().progression->GetCompletionPercent(0), 0);
    // The menus show the experience that a wave paid before the next battle.
    if (driver.WaitFor([&] { return driver.Sees("Continue"); }, 2)) driver.Tap("Continue");
    driver.Wait(1);
  }
}

// A first win is the player's from its outcome on, and every currency that it pays is reported as earned with
// the stages won counting it, however the win came. What the events report is what was saved.
struct FirstWin {
  const char* name;
  bool intro;    // the battle of a first start
  bool doubled;  // and the advertisement on its result screen
};

void PrintTo(const FirstWin& win, std::ostream* out) { *out << win.name; }

class FirstWinTest : public HudTest, public testing::WithParamInterface<FirstWin> {
 protected:
  FirstWinTest() { intro = GetParam().intro; }

  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(ReadFile(saveFolder() / EventJournal::kFileName).value_or(""));
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }
};

TEST_P(FirstWinTest, EveryCurrencyItPaysIsReportedWithTheStageWon) {
  if (!intro) Fight();
  ASSERT_EQ(hud().pauseButton->object().activeSelf(), !intro) << "the intro hides the pause button";
  ASSERT_EQ(profile().progression->GetLastUnlockedStage(), 0);
  // The wallet reports no currency's first gain, only the gains into what it holds, even at 0.
  Ostrel::Exchange::Make([] {
    Ostrel::PlayerWallet& wallet = *profile().wallet;
    for (const Ostrel::LoadoutSlotType slot : Ostrel::kWearableSlots)
      wallet.GainCurrency(0, MATERIALS, EnumName(slot));
    for (const Ostrel::LibraryWeapon& weapon : Ostrel::ItemLibrary::instance().weaponList)
      wallet.GainCurrency(0, BLUEPRINTS, weapon.ID);
  });
  const Tally before = HeldTally();
  const std::size_t earlier = Events().size();

  Win();
  driver.Until("OK");
  if (GetParam().doubled) {
    driver.Tap("Double");
    ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("2/3 left"); }, 5));
    driver.Wait(1);
  }
  Tally reported;
  std::set<int> stagesWon;
  const std::vector<nlohmann::json> events = Events();
  for (auto event = events.begin() + static_cast<std::ptrdiff_t>(earlier); event != events.end(); ++event) {
    if ((*event)["event"] != "earn_virtual_currency") continue;
    const nlohmann::json& parameters = (*event)["parameters"];
    reported[parameters["virtual_currency_name"]] += parameters["value"].get<int>();
    stagesWon.insert(parameters["level_name"].get<int>());
  }
  LeaveResult();

  Restart();
  const Ostrel::PlayerProfile& saved = Ostrel::PlayerProfile::EnsureInitialized();
  EXPECT_EQ(saved.progression->GetLastUnlockedStage(), 1);
  Tally paid = ChangedSince(before);
  std::erase_if(paid, [&](const auto& gain) {
    return gain.first == "experience" || saved.inventory->GetItemWithUID(gain.first);
  });
  EXPECT_EQ(paid.size(), 3u) << "gold, materials and blueprints";
  EXPECT_EQ(reported, paid);
  EXPECT_THAT(stagesWon, testing::ElementsAre(1));
}

INSTANTIATE_TEST_SUITE_P(EachWay, FirstWinTest,
                         testing::Values(FirstWin{"FromTheFightPage", false, false},
                                         FirstWin{"TheIntro", true, false},
                                         FirstWin{"DoubledByTheAd", false, true},
                                         FirstWin{"TheIntroDoubled", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
