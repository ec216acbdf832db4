// The player of bulwark-campaign, on the first stages of a new profile.
#include "campaign/campaign_player.h"

#include <sstream>

#include "app/game_test.h"
#include "player/profile/player_profile.h"

namespace {

using testing::HasSubstr;

class CampaignPlayerTest : public GameTest {
 protected:
  static Ostrel::PlayerProfile& Profile() { return Ostrel::PlayerProfile::instance(); }

  // Of every gear piece and weapon, the levels above the first.
  static int LevelsGained() {
    // A first-level item adds nothing: weapons at levels 3 and 1 give 2. Each wearable slot must
    // hold an item.
    int levels = 0;
    for (const Ostrel::LoadoutSlotType slot : Ostrel::kWearableSlots) {
      levels += Profile().inventory->GetGearItem(slot)->level - 1;
    }
    for (const Ostrel::ItemPtr& weapon : Profile().inventory->GetAvalibleWeapons())
      levels += weapon->level - 1;
    return levels;
  }

  // Takes the player's report. It belongs to the fixture so that it outlives the player writing to
  // it.
  std::ostringstream out;
};

TEST_F(CampaignPlayerTest, WinsTheFirstStagesAndSpendsWhatItEarnsOnTheWay) {
  Launch();
  CampaignPlayer player(driver, {.stages = 3}, out);
  player.Run();

  EXPECT_EQ(player.stagesWon(), 3);
  // Three battles for three stages means that none was lost and tried again.
  ASSERT_EQ(player.battles().size(), 3u);
  EXPECT_THAT(out.str(), HasSubstr("battle  3  stage  3  try 1   won"));
  EXPECT_GT(LevelsGained(), 2);
  EXPECT_TRUE(Profile().progression->HasClaimedReward(0, 0));
  EXPECT_EQ(player.tabUnlockBattle().at("Gear"), 1);
  EXPECT_EQ(player.weaponUnlockStage().at("Weapon.AutoCannon"), 1);
}

TEST_F(CampaignPlayerTest, AProfileThatNeverUpgradesKeepsItsFirstLevelsAndChests) {
  Launch();
  // The stages must be winnable with the starting levels alone. Without upgrades the player also
  // leaves the first chest unclaimed, which the test above expects to be taken.
  CampaignPlayer player(driver, {.upgrades = false, .stages = 2}, out);
  player.Run();

  EXPECT_EQ(player.stagesWon(), 2);
  EXPECT_EQ(LevelsGained(), 0);
  EXPECT_FALSE(Profile().progression->HasClaimedReward(0, 0));
}

}  // namespace
