/*
 * Tests how cards turn into weapons and how the wall's health is reported. Start loads the script
 * with the test's own `rules` and `modifiers`, registers the fixture as listener and only then
 * starts the player, so the first weapon is heard too. Reports go to `heard`, with the damage that
 * holds at that moment.
 */
#include "agents/board_test.h"

namespace Game::Player {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class PlayerLogicTest : public BoardTest, public IPlayerListener {
 protected:
  PlayerLogic& Start(std::string_view script) {
    Begin(script);
    board->Player->SetCurrenmtListener(this);
    return board->Start();
  }

  void OnPlayerHealthChanged(int newHealth) override { heard.push_back(std::to_string(newHealth)); }
  void OnPlayerDeath() override { heard.push_back("fell"); }
  void OnPlayerWeaponChanged(const PlayerWeapon& weapon, ChangeType change) override {
    heard.push_back(fmt::format("{} {} {}", change == ChangeType::Upgraded ? "up" : "new",
                                weapon.Agent().ToString(), weapon.GetBalance("Damage", 0.0f)));
  }
};

TEST_F(PlayerLogicTest, CardsSpawnUpgradeAndReplaceAWeapon) {
  // The sheet has two condition columns, and names work with or without "Weapon." in front. The
  // sword is skipped, as the provider offers only guns and bows.
  rules =
      "Weapon,Condition "
      "A,ConditionB\nSword.Base,,\nGun.Mk2,Gun.Base,Weapon.Gun.More\nGun.More,Gun.Base,\nGun.Base,,\n";
  modifiers = "Name,Damage\nWeapon.Gun.Base,9\nWeapon.Gun.More,1\nWeapon.Gun.Mk2,0.5\n";
  PlayerLogic& player =
      Start("Weapon.Gun.Base.Actions.Fire asap { wait 2 }  Weapon.Gun.Mk2.Timer.Duration: 1");
  Update(2);
  const PlayerWeapon gun = player.Weapons.at(0);
  const Agent& base = gun.Agent();
  EXPECT_EQ(gun.TypeName(), "Weapon.Gun");
  // The first update starts the wait of 2 seconds and the second takes 0.25 off it.
  EXPECT_EQ(gun.CooldownRemaining(), 1.75f);

  EXPECT_FALSE(player.Unlock("Weapon.Gun.Mk2"));
  EXPECT_TRUE(player.Unlock("Weapon.Gun.More"));
  EXPECT_FALSE(player.Unlock("Weapon.Gun.More"));
  EXPECT_TRUE(player.Unlock("Weapon.Gun.Mk2"));
  // Each card multiplies the damage by one plus its modifier: 1 + 9 gives 10, times 1 + 1 gives
  // 20, times 1 + 0.5 gives 30. More has no script and improves the agent in place, while Mk2 has
  // one and replaces it.
  EXPECT_THAT(heard, ElementsAre("new Base000 10", "up Base000 20", "up Mk2000 30"));
  // `gun` is a copy taken before the upgrades, yet it leads to the new agent, so copies of a
  // weapon share their state.
  EXPECT_EQ(gun.Agent().TypeName(), "Weapon.Gun.Mk2");
  EXPECT_FALSE(base.IsActive());
}

TEST_F(PlayerLogicTest, ReportsCardsThatCannotGiveAWeaponAndTheWallsFate) {
  rules = "Weapon,Condition\nGun.Blank,\nBow.Sharp,\n";
  modifiers = "Name,Damage\nWeapon.Bow.Sharp,1\n";
  PlayerLogic& player = Start("");
  // True means that the card was accepted, even though no working weapon comes of it.
  EXPECT_TRUE(player.Unlock("Weapon.Bow.Sharp"));
  player.Start();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("'Weapon.Gun.Blank' is missing both a valid zamber definition and balance stats.",
                          StartsWith("'Weapon.Bow' has no zamber behaviour. The first selected card"),
                          "Could not find a starting weapon."));

  player.Agent->HealthTracker.TakeDamage(Objects::DamageType::Toxic, 1000);
  Update();
  player.Agent->HealthTracker.TakeDamage(Objects::DamageType::Toxic, 2000);
  // The last hit needs no update to be reported, and the fall is told before the health of 0.
  EXPECT_THAT(heard, ElementsAre("2000", "fell", "0"));
}

TEST_F(PlayerLogicTest, AnArsenalRefusesASheetThatItCannotUse) {
  const std::pair<const char*, const char*> cases[] = {
      {"Card,Condition\nGun.Base,\n",
       "Missing 'Weapon' column (the name of the weapon to unlock) in: bad.csv"},
      {"Weapon,After\nGun.Base,\n", "Missing \"Contition\" columns in: bad.csv"},
      {"Weapon,Condition\nSword.Base,\n", "Empty weapon list: bad.csv"},
  };
  // Has to run before the loop, which creates the file.
  PlayerArsenal::Create("bad.csv", {});
  EXPECT_THAT(TakeErrors(), ElementsAre(_, "Could not open CSV: bad.csv"));
  for (const auto& [sheet, error] : cases) {
    WriteDataFile("bad.csv", sheet);
    EXPECT_TRUE(PlayerArsenal::Create("bad.csv", {"Weapon.Gun"}).Rules.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(error));
  }
}

TEST_F(PlayerLogicTest, AnArsenalFindsTheRulesThatCanNeverBeMet) {
  // The chain is listed backwards, C before B before A, so one pass in this order would not settle
  // it. Only the rule that waits for itself can never be met.
  PlayerArsenal arsenal({{"W.Loop", {"W.Loop"}}, {"W.C", {"W.B"}}, {"W.B", {"W.A"}}, {"W.A"}});
  EXPECT_FALSE(arsenal.VerifyRules());
  EXPECT_THAT(TakeErrors(), ElementsAre("Rules with unsatisfiable conditions:\n  W.Loop <- ( W.Loop )\n"));
  EXPECT_THAT(arsenal.ToString(), EndsWith("  W.A <- ( )\nUnlocked:\n  None\nAvailable:\n  W.A\n"));
  // The second argument forces the card through despite its condition, and then no unsatisfiable
  // rule is left.
  EXPECT_TRUE(arsenal.Unlock("W.Loop", true));
  EXPECT_TRUE(arsenal.VerifyRules());
}

}  // namespace
}  // namespace Game::Player
