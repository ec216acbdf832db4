/*
 * Checks which cards a battle is offered and how their values turn into text and buffs. The
 * fixture writes a small card sheet and then loads the profile. FakeBattle plays the battle: its
 * fields tell the manager what was taken, what is equipped and how the wall fares, and tests
 * change them between questions.
 */
#include "player/player_test.h"
#include "player/upgrades/ingame_upgrade_manager.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;

struct FakeBattle : IUpgradeContext {
  int NumUpgradesOfType(std::string_view id) const override { return std::ranges::count(taken, id); }
  bool HaveEquippedWeapon(std::string_view weaponID) const override {
    return std::ranges::count(equipped, weaponID);
  }
  // Counts the cards of all weapons, whichever one is asked about.
  int UpgradeCounterOf(std::string_view) const override { return std::ssize(taken); }
  std::optional<float> WallHealthFraction() const override { return wallHealth; }

  std::vector<std::string> taken;
  std::vector<std::string> equipped = {"Weapon.Gun"};
  std::optional<float> wallHealth = 1;
};

class IngameUpgradeTest : public PlayerTest {
 protected:
  IngameUpgradeTest() {
    // Must be written before profile() loads the sheets. Gun.Never and the row without an ID must
    // not turn up in an offer, yet only the orphan is reported.
    WriteDataFile(
        "Inventory/ingame_upgrades.csv",
        R"(ID,max_amount,required_upgrade,required_weapon,required_milestone,obsolete_milestone,num_cards_req,max_player_health,description,mod_0,value_0,mod_1,value_1
Gun.Twice,2,,,,,,,"{0}, {1}, {2}",DMG,12.5,CD,-1.333
Gun.Early,1,,,,hot,,,,,,,
Gun.Late,1,,,hot,,,,,,,,
Gun.Chained,1,"Gun.Twice,Gun.Late",,,,,,,,,,
Gun.Paired,1,,Weapon.Bow,,,,,,,,,
Gun.Veteran,1,,,,,2,,,,,,
Gun.Never,0,,,,,,,,,,,
,1,,,,,,,,,,,
Bow.Unowned,1,,,,,,,,,,,
Sling.Orphan,1,,,,,,,,,,,
Wall.Patch,1,,,,,,50,,,,,
)");
    profile();
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find weapon for upgrade: Sling.Orphan"));
  }

  static const IngameUpgradeManager& cards() { return IngameUpgradeManager::instance(); }

  std::vector<std::string> Offered() const {
    std::vector<std::string> ids;
    for (const WeaponUpgradeChoise& choice : cards().GetWeaponUpgradeChoises(battle))
      ids.push_back(choice.id);
    return ids;
  }

  FakeBattle battle;
};

TEST_F(IngameUpgradeTest, CardsComeAndGoAsTheBattleUnfolds) {
  EXPECT_THAT(Offered(), ElementsAre("Gun.Twice", "Gun.Early"));

  inventory().GetWeaponByID("Weapon.Gun")->level = 2;
  battle.taken = {"Gun.Twice"};
  // Level 2 brings the milestone hot, which swaps Gun.Early for Gun.Late; Gun.Twice has one of its
  // two left.
  EXPECT_THAT(Offered(), ElementsAre("Gun.Twice", "Gun.Late"));

  battle.taken = {"Gun.Twice", "Gun.Twice", "Gun.Late"};
  battle.equipped.push_back("Weapon.Bow");
  // Gun.Twice and Gun.Late are used up and together free Gun.Chained; three cards taken are enough
  // for the two that Gun.Veteran asks for.
  EXPECT_THAT(Offered(), ElementsAre("Gun.Chained", "Gun.Paired", "Gun.Veteran"));

  battle.equipped.clear();
  EXPECT_THAT(Offered(), ElementsAre());
}

TEST_F(IngameUpgradeTest, ARepairNeedsALiveWallThatIsHurtEnough) {
  const std::pair<std::optional<float>, bool> cases[] = {{0.51f, false}, {0.5f, true}, {std::nullopt, false}};
  for (const auto& [health, offered] : cases) {
    battle.wallHealth = health;
    // The sheet has a single wall card, so the random pick is certain; without a pick the fallback
    // card steps in, which is not a wall card. The limit of 50 is a percentage and includes 0.5.
    EXPECT_EQ(cards().GetRandomWallUpgrade(battle).value_or(cards().GetFallbackUpgrade()).isWall(), offered);
  }
}

TEST_F(IngameUpgradeTest, ValuesFillTheDescriptionAndBecomeBuffs) {
  const IngameUpgrade& card = *cards().GetUpgrade("Gun.Twice").ingameUpgrade;
  WeaponBuff buff = card.GetUpgradeValue(0)->AsWeaponBuff();
  // Stats match without regard to case, so 12.5 and 2 give 14.5, while merging CD into it changes
  // nothing.
  buff.Merge({"Dmg", 2});
  buff.Merge(card.GetUpgradeValue(1)->AsWeaponBuff());

  EXPECT_EQ(card.description, "12.5, -1.33, 0");
  EXPECT_TRUE(card.GetUpgradeValue(3)->IsEmpty());
  EXPECT_EQ(buff.stat, "dmg");
  EXPECT_EQ(buff.value, 14.5f);
}

}  // namespace
}  // namespace Ostrel
