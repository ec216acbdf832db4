/*
 * Follows a battle session from its start to its stop, and the drops it earns on the way. The
 * session tests run real enemies against the wall and check the clock, a refused start and what a
 * stop leaves behind. The drop tests mostly skip the fighting: they register kills or call the
 * drop manager themselves, first letting waves add to the earned drops and then settling the
 * outcome, which turns these into the payout.
 */
#include "battle/battle_test.h"
#include "battle/enemies/modifiers.h"
#include "battle/session/drop_manager.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_sheets.h"

using enum Ostrel::CurrencyTypes;
using testing::ElementsAre;

namespace {

using SessionTest = BattleTest;

TEST_F(SessionTest, TheStarterWeaponWinsASmallStage) {
  StartBattle("1,0,2,Enemy.Walker,2,0,,\n2,3,0,Enemy.Splitter,1,0,,\n");
  EXPECT_EQ(Scenes::Active().name(), "MapScene");
  EXPECT_TRUE(RunUntil([] { return stage().UndefeatedWaveIndex == 2; }, 60));
  // Two walkers and one splitter are on the sheet; the other three kills come from what the
  // splitter leaves.
  EXPECT_EQ(stage().TotalKills, 6);
  EXPECT_TRUE(wall().IsAlive);
}

TEST_F(SessionTest, AnUndefendedWallFalls) {
  StartUnarmedBattle("1,0,0,Enemy.Runner,10,0,,\n1,0,0,Enemy.Grenadier,5,0,0,300\n");
  EXPECT_TRUE(RunUntil([] { return !wall().IsAlive; }, 30));
}

TEST_F(SessionTest, TheClockFollowsPauseAndFastForward) {
  StartBattle();
  GameSessionManager::Instance().SetActiveSessionPaused(true);
  // Fast forward set during a pause must not start the clock, but it counts once the pause ends: 2
  // * 1.5 = 3 seconds.
  battle().SetFastForward(true);
  RunSeconds(1);
  EXPECT_EQ(battle().session.ElapsedSeconds, 0);

  battle().SetPaused(false);
  RunSeconds(2);
  EXPECT_NEAR(battle().session.ElapsedSeconds, 3, 0.03f);
}

TEST_F(SessionTest, AStageWithoutASheetIsRefused) {
  // Stages count from 0, so this number is one past the last. The start fails with a logged error
  // and the menu stays.
  EXPECT_FALSE(GameSessionManager::Instance().StartSession(StageSheets::numStages, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre("No stage sheet provided"));
  EXPECT_EQ(Scenes::Active().name(), "MainMenu");
}

TEST_F(SessionTest, StoppingInTheThickOfItLeavesNothingBehind) {
  const auto fightAndStop = [&] {
    StartBattle();
    Spawn("Enemy.Grenadier", {1, 0.5f, -5});
    // A boss with a fast-ticking poison and a grenadier are in action when the stop comes, so
    // effects and enemies have to be cleared in mid-use.
    Spawn("Enemy.Walker_Elite", {0, 0.5f, -3})
        .ApplyModifier(PoisonedModifier(weapons().weapons[0], 9, 1, 1, 0.1f));
    RunSeconds(1);
    battle().Stop();
    RunFrames(3);
    EXPECT_TRUE(GameSessionManager::Instance().currentSessions.empty());
    EXPECT_EQ(Scenes::Active().name(), "MainMenu");
    EXPECT_FALSE(InstanceOf<Game::NewPlayer::Player>());
    EXPECT_FALSE(InstanceOf<EnemyManager>());
    return world().objectCount();
  };
  const int afterFirst = fightAndStop();
  // The first run is the baseline because it may create objects that stay for good. A second run
  // that ends with more would mean that each battle leaves something behind.
  EXPECT_EQ(fightAndStop(), afterFirst);
}

class DropTest : public BattleTest {
 protected:
  void Start(StageEconomy::Drop drop, int waves) {
    StageEconomy::instance()->stageEconomyInfoList.stageEconomy = {{.drops = drop}};
    std::string rows;
    // Wave n is set for time n00, far beyond these tests, so no enemy comes and the kills are just
    // those that a test registers.
    for (int wave = 1; wave <= waves; ++wave) rows += fmt::format("{0},{0}00,1,Enemy.Walker,1,0,,\n", wave);
    StartBattle(rows);
  }

  static std::map<Ostrel::CurrencyTypes, int> Earned() {
    std::map<Ostrel::CurrencyTypes, int> amounts;
    for (const auto& [currency, drop] : DropManager::Instance().earnedDrops) amounts[currency] = drop.amount;
    return amounts;
  }
};

TEST_F(DropTest, EachWavePaysAShareAndAWinPaysAll) {
  Start({.gold = 130, .exp = 52, .star = 1}, 5);
  // The battle begins with the minimum of 30 gold. The other 100 are split over five waves, 20
  // each, so one wave makes 50 and four make 110.
  EXPECT_EQ(Earned(), (decltype(Earned()){{GOLD, 30}}));

  stage().RegisterKills(1);
  EXPECT_EQ(Earned()[GOLD], 50);
  for (int kill = 0; kill < 3; ++kill) stage().RegisterKills(1);
  EXPECT_EQ(Earned()[GOLD], 110);
  // 52 over five waves is 10 each with the remainder last, so the final wave adds 12.
  EXPECT_EQ(Earned()[EXPERIENCE], 40);

  stage().RegisterKills(1);
  EXPECT_EQ(Earned(), (decltype(Earned()){{GOLD, 130}, {EXPERIENCE, 52}, {STARS, 1}}));
}

TEST_F(DropTest, ScarceSharesComeByChance) {
  Start({.material = 2}, 5);
  int paid = 0;
  for (int i = 0; i < 400; ++i) {
    // Clears what the round before earned; otherwise the sum would count it again.
    DropManager::Instance().Init(stage());
    DropManager::Instance().OnWaveDefeated(1);
    paid += Earned()[MATERIALS];
  }
  // 2 materials over 5 waves leave less than one for a wave, so it pays by chance, about 100 in
  // 400 rounds.
  EXPECT_NEAR(paid, 100, 30);
}

// The payout is drawn when the outcome fixes it, in the order the result screen shows it: the material's
// kind, the blueprint's, how many stars, and each star's rank and kind.
TEST_F(DropTest, TheOutcomeDrawsThePayoutInTheOrderOfItsSteps) {
  Start({.gold = 50, .blueprint = 2, .material = 3, .star = 5}, 1);
  DropManager& drops = DropManager::Instance();
  drops.OnAllWavesDefeated();
  const int stars = drops.earnedDrops.at(STARS).amount;
  Ostrel::PlayerProfile& profile = Ostrel::PlayerProfile::instance();
  // Keeps the generator's state so that the same draws can be repeated by hand after the payout.
  // One draw more, less or in another place would shift all that follow, so a change to the order
  // of the payout's steps must be made here too.
  const RandomGenerator before = Random::Shared();

  const DropManager::Payout& payout = drops.SettleOutcome(true, 0, 1);

  Random::Shared() = before;
  EXPECT_EQ(payout.drops.at(MATERIALS).subID, profile.inventory->GetRandomMaterialID());
  EXPECT_EQ(payout.drops.at(BLUEPRINTS).subID, profile.inventory->GetRandomBlueprintID());
  // The upper bound is exclusive: 5 earned stars become 1 to 5.
  const int count = Random::Range(1, stars + 1);
  std::vector<int> ranks;
  for (int star = 0; star < count; ++star) {
    ranks.push_back(StageEconomy::GetRandomStarLevelForStage(0));
    // Each star's kind is drawn after its rank.
    Ostrel::ItemLibrary::instance().CreateRandomStarItem(ranks.back(), profile.level());
  }
  ASSERT_EQ(payout.stars.size(), ranks.size());
  for (std::size_t star = 0; star < ranks.size(); ++star) EXPECT_EQ(payout.stars[star]->level, ranks[star]);
  // Drawn once: a second outcome changes nothing.
  EXPECT_EQ(&drops.SettleOutcome(false, 0, 0), &payout);
  EXPECT_TRUE(payout.win);
}

// A battle that reaches a level pays at that level: it can pay the blueprints of the weapon that the level
// unlocks and stars of the kinds that it opens, and its blueprints' earn events report it.
TEST_F(DropTest, ABattleThatReachesALevelPaysAtThatLevel) {
  Start({.exp = 50, .blueprint = 2, .star = 1}, 1);
  Ostrel::PlayerProfile& profile = Ostrel::PlayerProfile::instance();
  DropManager& drops = DropManager::Instance();
  std::vector<int> earnedAtLevel;
  // Notes the level at the moment of the event, which shows whether the experience was granted
  // before the blueprints.
  profile.wallet->onEarned.Subscribe([&](const Ostrel::Currency& earned) {
    if (earned.GetCurrencyType() == BLUEPRINTS) earnedAtLevel.push_back(profile.level());
  });
  for (const auto& [level, weapon] : {std::pair{2, "Weapon.CryoBullets"}, {6, "Weapon.GasLauncher"}}) {
    SCOPED_TRACE(level);
    // No kind of star is open below the level, so a star in the payout shows that the level was
    // reached before the draw.
    for (Ostrel::LibraryStar& kind : Ostrel::ItemLibrary::instance().starList) kind.levelReq = level;
    earnedAtLevel.clear();
    int paidTheNewWeapon = 0;
    // The blueprint's weapon is random, so several seeds are tried and one hit is enough.
    for (int seed = 1; seed <= 12; ++seed) {
      // One point short of the level, which the battle's 50 experience then passes. The table
      // starts with the need for level 2, so level 6 reads entry 4.
      profile.profileData->experience = profile.profileData->expTable.expTable.at(level - 2) - 1;
      Ostrel::Exchange::Make([&] { profile.inventory->EnsureExistanceOfUnlockedWeapons(); });
      Random::Shared() = RandomGenerator(seed);
      drops.Init(stage());
      drops.OnAllWavesDefeated();

      const DropManager::Payout& payout = drops.SettleOutcome(true, 0, 1);
      ASSERT_EQ(profile.level(), level);
      paidTheNewWeapon += payout.drops.at(BLUEPRINTS).subID == weapon;
      EXPECT_EQ(payout.stars.size(), 1) << seed;
    }
    EXPECT_GT(paidTheNewWeapon, 0);
    // A blueprint's first gain of its kind is no earn event.
    EXPECT_THAT(earnedAtLevel, testing::AllOf(testing::SizeIs(testing::Gt(0)), testing::Each(level)));
  }
}

TEST(DropShares, PutTheRemainderLast) {
  EXPECT_THAT(DropManager::DivideIntIntoParts(100, 3), ElementsAre(33, 33, 34));
  // No parts at all still gives one share of 0 instead of a division by zero.
  EXPECT_THAT(DropManager::DivideIntIntoParts(0, 0), ElementsAre(0));
  // Division rounds toward zero, so -21 / 2 is -10 and the last part takes the other -11.
  EXPECT_THAT(DropManager::DivideIntIntoParts(-21, 2), ElementsAre(-10, -11));
}

}  // namespace
