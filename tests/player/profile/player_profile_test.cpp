/*
 * Checks the start of a profile, the way experience becomes levels and rewards, and what of it is
 * kept over a restart. Several cases depend on the profile loading at first use, so they look at
 * its state or replace sheets before they call an accessor. The levels rest on the fixture's
 * thresholds of 100 and 250 experience.
 */
#include "player/player_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using PlayerProfileTest = PlayerTest;

TEST_F(PlayerProfileTest, AFreshInstallWritesOnlyWhatItHasFilled) {
  EXPECT_FALSE(PlayerProfile::isInitialized());
  // The fixture's profile() would initialize it as a side effect, so this test goes to the
  // instance directly.
  PlayerProfile::instance().Initialize();

  EXPECT_TRUE(PlayerProfile::isInitialized());
  for (const char* name : {"wallet.save", "inventory.save", "loadout.save"})
    EXPECT_TRUE(SaveText(name)) << name;
  for (const char* name : {"profile.save", "progression.save"}) EXPECT_FALSE(SaveText(name)) << name;
}

TEST_F(PlayerProfileTest, AGainAcrossTwoLevelsIsOneLevelUpThatGrantsBothWeapons) {
  std::vector<std::string> events;
  profile().OnLevelUp.Subscribe(
      [&] { events.push_back(fmt::format("{} weapons", inventory().GetAvalibleWeapons().size())); });
  profile().onGainExp.Subscribe([&](int exp) { events.push_back(std::to_string(exp)); });

  Changed([&] { profile().GainExp(0); });
  Changed([&] { profile().GainExp(300); });

  // The order matters: 300 experience passes both thresholds, yet OnLevelUp fires once, with all
  // three weapons already granted, and onGainExp follows. A gain of 0 is announced too.
  EXPECT_THAT(events, ElementsAre("0", "3 weapons", "300"));
  // Taking 125 back from 300 leaves 175, halfway from 100 to 250 in level 2. Taking back more than
  // there is gives level 1.
  EXPECT_EQ(profile().GetLevelBeforeExp(125), 2);
  EXPECT_EQ(profile().GetLevelupProgressBeforeExp(125), 0.5f);
  EXPECT_EQ(profile().GetLevelBeforeExp(9999), 1);
}

TEST_F(PlayerProfileTest, ExperienceSaturates) {
  Changed([&] { profile().GainExp(300); });
  // Adding this to 300 would overflow an int, so the sum has to stop at the maximum.
  Changed([&] { profile().GainExp(std::numeric_limits<int>::max()); });
  Restart();

  EXPECT_EQ(profile().profileData->experience, std::numeric_limits<int>::max());
}

TEST_F(PlayerProfileTest, TheTableGivesLevelsProgressAndRewards) {
  const ExperienceTable& table = profile().profileData->expTable;
  // At 100 the second level starts with progress 0, but at 250 the last level is reached and
  // counts as full, as nothing follows it.
  const std::tuple<int, int, float> cases[] = {{-5, 1, 0},     {99, 1, 0.99f}, {100, 2, 0},
                                               {175, 2, 0.5f}, {250, 3, 1},    {9999, 3, 1}};
  for (const auto& [exp, level, progress] : cases) {
    EXPECT_EQ(table.LookupLevel(exp), level) << exp;
    EXPECT_EQ(table.LookupLevelupProgress(exp), progress) << exp;
  }
  // Seen from the level before, exactly 100 is the full end of level 1, where the plain lookup
  // gives 0 for level 2.
  EXPECT_EQ(table.LookupLevelupProgressFromPrevLvl(100), 1);
  EXPECT_EQ(table.GetReward(3).value().gold, 30);
  EXPECT_FALSE(table.GetReward(0));
  EXPECT_FALSE(table.GetReward(4));
}

TEST_F(PlayerProfileTest, AnAdCapStartsAfreshAtTheFirstLoadOfANewDay) {
  auto& caps = profile().profileData->adFrequencyCapInfoList;
  caps["yesterday"] = {.count = 3, .lastTimeWatched = DateTime::Today() - TimeSpan(1)};
  caps["today"] = {.count = 3, .lastTimeWatched = DateTime::Today()};
  // The caps were set directly, so this change is what gets them saved along with the counter.
  Changed([&] { profile().profileData->IncreaseSessionCounter(); });
  Restart();

  // A time before the start of today clears the count on loading, while one stamped Today() itself
  // keeps its 3.
  EXPECT_EQ(profile().profileData->adFrequencyCapInfoList.at("yesterday").count, 0);
  EXPECT_EQ(profile().profileData->adFrequencyCapInfoList.at("today").count, 3);
  EXPECT_EQ(profile().profileData->sessionCounter, 1);
}

TEST_F(PlayerProfileTest, EmptySheetsAreReportedAndTheGameGoesOn) {
  for (const char* sheet :
       {"prices", "stars", "gear", "weapons", "currencyInfo", "milestones", "exp", "ingame_upgrades"}) {
    WriteDataFile(fmt::format("Inventory/{}.csv", sheet), "");
  }

  // This first use loads the sheets, which are already empty by then. The errors below come in the
  // order of loading, not that of the list above.
  EXPECT_EQ(inventory().GetTotalAttackPower(), 0);
  EXPECT_EQ(inventory().GetRandomBlueprintID(), "invalid");
  EXPECT_EQ(profile().GetLevelupProgress(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("failed to load prices csv", "failed to load stars csv",
                                        "failed to load gear csv", "failed to load weapon csv",
                                        "failed to load currency info csv", "failed to load milestones csv",
                                        "failed to load exp csv", "failed to load ingame upgrade csv"));
}

}  // namespace
}  // namespace Ostrel
