/*
 * Checks how the library turns the fixture's sheets into weapons, gear, stars and currencies, and
 * what it answers for levels and names that the sheets lack. The expected numbers come straight
 * from the sheets that PlayerTest writes, so a change there has to be carried over here. Mistakes
 * in a sheet end up in the error log, which the cases empty with TakeErrors, while lookups still
 * give a fallback or nothing.
 */
#include <set>

#include "player/player_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using ItemLibraryTest = PlayerTest;

TEST_F(ItemLibraryTest, AWeaponBlockGivesStatsPricesAndMilestonesByLevel) {
  // The Gun, Bow and Ray count; Weapon.Retired is not enabled and is left out.
  ASSERT_EQ(library().numWeapons(), 3);
  const LibraryWeapon& gun = *library().GetLibraryItem<LibraryWeapon>("Weapon.Gun");

  EXPECT_THAT(gun.GetAvalibleStats(), ElementsAre("damage", "range"));
  // Level 0 reads as level 1 and a level past the last column as the last one, but a negative
  // level gives 0.
  for (const auto& [level, damage] : {std::pair{-1, 0}, {0, 10}, {2, 12}, {9999, 15}}) {
    EXPECT_EQ(gun.GetStat("damage", level), damage) << level;
  }
  float value = 0;
  EXPECT_FALSE(gun.TryGetStat("damage", 4, value));
  // Even when it fails, the lookup fills in the value of the last level.
  EXPECT_EQ(value, 15);
  // The gain from level 2 to 3 is 15 - 12 = 3.
  EXPECT_EQ(gun.GetStatNext("damage", 2), 3);
  EXPECT_EQ(gun.GetStatNext("damage", 3), 0);

  EXPECT_TRUE(gun.GetUpgradePrice(2));
  EXPECT_FALSE(gun.GetUpgradePrice(3));
  EXPECT_FALSE(gun.IsMilestoneUnlockedAtLevel("hot", 1));
  EXPECT_TRUE(gun.IsMilestoneUnlockedAtLevel("hot", 2));
  EXPECT_FALSE(gun.IsMilestoneUnlockedAtLevel("cold", 9999));
  // The sheet also names "unlisted" at level 3, but milestones.csv has no such row, so it is left
  // out.
  EXPECT_THAT(gun.GetAllUnlockedMilestoneAtLevel(3).value(),
              ElementsAre(library().weaponMilestones.GetMilestone("hot")));
}

TEST_F(ItemLibraryTest, GearCostsItsOwnMaterialsAndAnUnknownPriceIsNone) {
  const LibraryGear& hat = *library().GetLibraryItem<LibraryGear>("HAT");

  EXPECT_EQ(hat.GetAttackValue(9999), 45);
  EXPECT_THAT(hat.GetUpgradePrice(1).value().ToCurrencies(),
              ElementsAre(Currency(50, CurrencyTypes::GOLD), Currency(2, CurrencyTypes::MATERIALS, "hat")));
  EXPECT_FALSE(hat.GetUpgradePrice(2));
  EXPECT_THAT(TakeErrors(), ElementsAre("could not find the price: Lost"));
}

TEST_F(ItemLibraryTest, StarDescriptionsRoundHalvesToEven) {
  const LibraryStar& power = *library().GetLibraryItem<LibraryStar>("Power");

  // Rank 1 holds "12.5,x,15": 12.5 rounds to the even 12, and x is no number and is skipped, so 15
  // fills the second place. At rank 2, 13.5 rounds up to the even 14.
  EXPECT_EQ(power.GetDescriptionForLevel(1), "+12, +15%");
  EXPECT_EQ(power.GetDescriptionForLevel(2), "+14, +5%");
  EXPECT_EQ(power.GetDescriptionForLevel(4), "");
}

TEST_F(ItemLibraryTest, DroppedStarsHeedThePlayerLevelAndCombinedOnesTheSlot) {
  std::set<LoadoutSlotType> slots;
  std::set<std::string> uids;
  for (int i = 0; i < 100; ++i) {
    const ItemPtr star = library().CreateRandomStarItem(2, profile().level());
    EXPECT_EQ(star->libraryID, "Power");
    slots.insert(star->slot);
    uids.insert(star->itemUID);
  }
  EXPECT_THAT(slots, testing::ElementsAreArray(kWearableSlots));
  EXPECT_EQ(uids.size(), 100u);
  EXPECT_THAT(*uids.begin(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  // Asked by slot, the library gives Aim though the player is at level 1 and Aim unlocks at 2;
  // asked by level below, it finds none.
  EXPECT_EQ(library().CreateRandomStarItem(4, LoadoutSlotType::HAT)->libraryID, "Aim");
  EXPECT_FALSE(library().CreateRandomStarItem(4, profile().level()));
  EXPECT_THAT(TakeErrors(), ElementsAre("No valid star to create for rank: 4"));
}

TEST_F(ItemLibraryTest, UnknownNamesInTheSheetsFallBack) {
  WriteDataFile("Inventory/stars.csv", "ID,GearSlot,MinimumRank\nOdd,vest,1\n");
  WriteDataFile("Inventory/currencyInfo.csv", "ID,display_name\nShells,Shells\n");

  EXPECT_EQ(library().starList.at(0).possibleSlot, LoadoutSlotType::HAT);
  EXPECT_THAT(TakeErrors(), ElementsAre("invalid gear slot: vest on item: Odd"));
  EXPECT_EQ(library().GetCurrencyInfo("SHELLS").displayName, "Shells");
  EXPECT_EQ(library().GetCurrencyInfo(CurrencyTypes::GOLD).displayName, "UNKNOWN");
  EXPECT_FALSE(library().GetCurrencyInfo(1));
}

}  // namespace
}  // namespace Ostrel
