/*
 * Checks where stars go in a loadout, how their stats add up, and whom those stats reach. Stars
 * are given through the fixture and then equipped by position or by the loadout's own choice. The
 * attack power and the summary are read again after each change, so a stale total would show.
 */
#include "player/player_test.h"

namespace Ostrel {
namespace {

using enum LoadoutSlotType;
using testing::ElementsAre;
using LoadoutTest = PlayerTest;

TEST_F(LoadoutTest, AStarTakesThePlaceOfItsOwnKindOrTheFirstVacantOne) {
  const ItemPtr weak = GiveStar("Power", 1), strong = GiveStar("Power", 3);
  loadout().EquipItem(*weak, 3);
  EXPECT_TRUE(loadout().HaveEqualStarEquipped(*weak));
  EXPECT_FALSE(loadout().HaveBetterStarEquipped(*strong));

  EXPECT_EQ(loadout().EquipInFirstAvaliblePosition(*strong), 3);
  EXPECT_TRUE(loadout().HaveBetterStarEquipped(*weak));
  EXPECT_FALSE(loadout().IsItemEquipped(*weak));

  // Strong holds position 3, so four new kinds fill 0, 1, 2 and 4, and the fifth gets -1, as the
  // slot has five positions.
  for (const auto& [kind, position] : {std::pair{"A", 0}, {"B", 1}, {"C", 2}, {"D", 4}, {"E", -1}}) {
    EXPECT_EQ(loadout().EquipInFirstAvaliblePosition(*GiveStar(kind, 5)), position);
  }
  EXPECT_EQ(loadout().UnequipItem(*strong), 3);
  // Four stars of rank 5 remain over five positions, 20 / 5 = 4; a slot without stars averages 1.
  EXPECT_EQ(loadout().AverageRank(HAT), 4);
  EXPECT_EQ(loadout().AverageRank(VEST), 1);

  loadout().EquipItem(*strong, 5);
  EXPECT_THAT(TakeErrors(), ElementsAre("loadout slot position is outside the array"));
}

TEST_F(LoadoutTest, StarsOfAKindAddUpAndFollowEveryChange) {
  const ItemPtr second = GiveStar("Power", 2, VEST);
  EXPECT_EQ(inventory().GetTotalAttackPower(), 1000);

  loadout().EquipItem(*GiveStar("Power", 1), 0);
  loadout().EquipItem(*second, 0);
  EXPECT_EQ(loadout().GetLoadoutSummary().entries.at(0).GetDescription(), "+26, +20%");
  // Flat and percent bonuses both build on the 1000 of the gear: 1000 + 26 + 20% of 1000 = 1226.
  // With the rank 1 star alone it is 1000 + 12.5 + 150, shown without the half.
  EXPECT_EQ(inventory().GetTotalAttackPower(), 1226);

  loadout().UnequipItem(*second);
  EXPECT_EQ(inventory().GetTotalAttackPower(), 1162);
}

TEST_F(LoadoutTest, AStatReachesOnlyTheAskersItNames) {
  loadout().EquipItem(*GiveStar("Aim", 1), 0);
  const auto statsFor = [](std::string_view asker) {
    std::vector<std::string> stats;
    loadout().GetLoadoutSummary().ForEachStat(asker, [&](const std::string& stat, float value) {
      stats.push_back(fmt::format("{} {}", stat, value));
    });
    return stats;
  };

  // The stat is written as Gun.Bow.DMG, so it reaches Bow but not Ray, while crit_rate names no
  // asker and reaches both.
  EXPECT_THAT(statsFor("Bow"), ElementsAre("DMG 5", "crit_rate 1"));
  EXPECT_THAT(statsFor("Ray"), ElementsAre("crit_rate 1"));
}

TEST_F(LoadoutTest, TheActiveIndexIsBroughtIntoRange) {
  LoadoutController& controller = *profile().loadouts;
  controller.activeLoadout = 7;

  // The getter also writes the corrected index back.
  EXPECT_EQ(&controller.GetActiveLoadout(), &controller.loadouts[2]);
  EXPECT_EQ(controller.activeLoadout, 2);
}

}  // namespace
}  // namespace Ostrel
