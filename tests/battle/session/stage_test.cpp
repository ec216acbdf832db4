/*
 * Checks how a stage turns rows of wave, start, duration, enemy and count into spawned enemies and
 * wave results. Start begins an unarmed battle and then attaches the log; kills reach the stage
 * through real enemies or straight through RegisterKills, and it answers by calling the listener,
 * whose events are compared in order. The remaining tests cover refused stages, repeated table
 * rows and the stages counted by StageSheets.
 */
#include "battle/battle_test.h"
#include "player/stages/stage_sheets.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct StageLog final : Tracked, Game::IStageListener {
  void OnWaveDefeated(int waveIndex) override { events.push_back(fmt::format("wave {}", waveIndex)); }
  void OnWaveProgress(float progress) override { events.push_back(fmt::format("{}", progress)); }
  void OnAllWavesDefeated() override { events.push_back("won"); }
  void OnBossWasKilled(Enemy&) override { events.push_back("boss"); }

  std::vector<std::string> events;
};

class StageTest : public BattleTest {
 protected:
  void Start(std::string_view rows) {
    StartUnarmedBattle(rows);
    stage().AddListener(log);
  }

  // For a time already passed the condition holds at once and the present count comes back, so ask
  // for times in ascending order.
  int AliveAt(float time) {
    RunUntil([&] { return battle().session.ElapsedSeconds >= time; }, time + 1);
    return static_cast<int>(enemies().enemyList().size());
  }

  StageLog log;
};

TEST_F(StageTest, SpreadsEachPartOverItsTime) {
  Start(
      "1,0,4,Enemy.Walker,4,0,,\n"
      "2,5,0,Enemy.Mite,3,0,50,100\n");
  // Four walkers over 4 s come one a second from 0 s, so 2 stand at 1.1 s and 4 at 3.1 s. The part
  // without duration adds its three mites together, which makes 7.
  for (const auto& [time, alive] :
       {std::pair{0.02f, 1}, {0.9f, 1}, {1.1f, 2}, {3.1f, 4}, {4.9f, 4}, {5.1f, 7}}) {
    EXPECT_EQ(AliveAt(time), alive) << "at " << time;
  }

  const Enemy& third = *enemies().enemyList()[2];
  EXPECT_EQ(third.object().name, "Enemy.Walker002");
  // This walker belongs to the first row, whose last two columns are blank, yet it carries the
  // second row's 50 and 100: health times 1.5 and damage times 2.
  EXPECT_FLOAT_EQ(third.maxHealth, third.EnemyValues.Health * 1.5f);
  EXPECT_FLOAT_EQ(third.damage, static_cast<float>(third.EnemyValues.Damage) * 2);
  EXPECT_EQ(enemies().enemyList().back()->WaveIndex, 1);
}

TEST_F(StageTest, APartWithoutDurationWaitsForAStepPastItsStart) {
  const Game::WavePart part(1, 5, 0, "Enemy.Walker", 4, 0);
  EXPECT_EQ(part.DueCount(5), 0);
  EXPECT_EQ(part.DueCount(5.02f), 4);
}

TEST_F(StageTest, WavesAreRunsOfEqualNumbersInTimeOrder) {
  Start(
      "1,20,5,Enemy.Walker,1,0,,\n"
      "1,0,10,Enemy.Walker,2,0,,\n"
      "2,10,10,Enemy.Splitter,2,0,,\n");
  // By start time the wave numbers read 1, 2, 1, and a number that returns opens a new wave.
  // Children count from the outset: 2 splitters and their 6 mites make the 8.
  EXPECT_THAT(stage().EnemyCountByWave, ElementsAre(2, 8, 1));
  EXPECT_EQ(stage().EnemyTypeCount.at("Enemy.Mite"), 6);

  EXPECT_FALSE(stage().RegisterKills(1));
  // With the earlier kill this makes 4 against a wave of 2. The surplus of 2 moves on, so the next
  // 2 kills stand at 4 of 8 and report 0.5.
  EXPECT_TRUE(stage().RegisterKills(3));
  stage().RegisterKills(2);
  stage().RegisterKills(4);
  stage().RegisterKills(1);
  EXPECT_THAT(log.events, ElementsAre("0.5", "1", "wave 1", "0.5", "1", "wave 2", "1", "won"));

  EXPECT_TRUE(stage().RegisterKills(1));
  EXPECT_EQ(stage().TotalKills, 11);
  EXPECT_THAT(TakeWarnings(), Contains("All waves defeated. No more enemies to kill."));
}

TEST_F(StageTest, KillsCompleteOneWaveAtATimeAndCarryTheRestOver) {
  Start(
      "1,0,0,Enemy.Walker,2,0,,\n"
      "2,10,0,Enemy.Walker,2,0,,\n"
      "3,20,0,Enemy.Walker,0,0,,\n"
      "4,30,0,Enemy.Walker,2,0,,\n");
  // Five kills would cover the first two waves, but one call closes only the first and keeps 5 - 2
  // = 3 for the next call.
  EXPECT_TRUE(stage().RegisterKills(5));
  EXPECT_THAT(log.events, ElementsAre("1", "wave 1"));
  EXPECT_EQ(stage().KillsCurrentWave, 3);

  // The wave without enemies falls with the one before it, and the surplus passes on to the next.
  EXPECT_TRUE(stage().RegisterKills(1));
  EXPECT_THAT(log.events, ElementsAre("1", "wave 1", "1", "wave 2", "1", "wave 3"));
  EXPECT_EQ(stage().KillsCurrentWave, 2);

  EXPECT_TRUE(stage().RegisterKills(1));
  EXPECT_EQ(log.events.back(), "won");
}

TEST_F(StageTest, EmptyWavesDoNotBlockTheWin) {
  Start(
      "1,0,0,Enemy.Walker,0,0,,\n"
      "2,0.1,0,Enemy.Walker,1,0,,\n"
      "3,0.2,0,Enemy.Walker,-3,0,,\n");
  ASSERT_EQ(AliveAt(0.3f), 1);
  // A count of -3 is treated like 0.
  EXPECT_THAT(TakeErrors(), ElementsAre("Wave has no enemies", "Wave has no enemies"));
  Kill(*enemies().enemyList()[0]);
  EXPECT_THAT(log.events, ElementsAre("1", "wave 1", "1", "wave 2", "1", "won"));
}

TEST_F(StageTest, AStageWithoutEnemiesIsWonAtOnce) {
  // The win does not wait for the part's start at 100 s.
  Start("1,100,0,Enemy.Walker,0,0,,\n");
  RunSeconds(0.1f);
  EXPECT_THAT(log.events, ElementsAre("1", "won"));
}

TEST_F(StageTest, ABossIsReportedFirstAndItsChildrenMustDieToo) {
  Start("1,0,0,Enemy.Splitter_Elite,1,0,,\n2,100,0,Enemy.Walker,1,0,20,0\n");
  ASSERT_EQ(AliveAt(0.1f), 1);
  Enemy& queen = *enemies().enemyList()[0];
  Kill(queen);
  EXPECT_EQ(log.events.front(), "boss");

  // This is a copy, because the kills in the loop change the live list. The queen has already left
  // it.
  const auto children = enemies().enemyList();
  ASSERT_EQ(std::ssize(children), queen.EnemyValues.SpawnOnDeathCount);
  for (Enemy* child : children) {
    EXPECT_NEAR(Distance(child->position(), queen.position()), Length(queen.colliderSize()) / 4, 1e-3f);
    // The 20 stands in the second row, though the queen and her children belong to the first.
    EXPECT_EQ(child->HealthMultiplier, 20);
    EXPECT_EQ(stage().UndefeatedWaveIndex, 0);
    Kill(*child);
  }
  EXPECT_EQ(log.events.back(), "wave 1");
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Refusal {
  const char* label;
  const char* enemy;
  const char* error;
};

class StageRefusalTest : public BattleTest, public testing::WithParamInterface<Refusal> {};

TEST_P(StageRefusalTest, NamesTheEnemyAndLeavesNothingBehind) {
  WriteDataFile("Balance/Enemy.Values.csv",
                "Name,Health,SpawnsOnDeath,SpawnsOnDeathCount\n"
                "Enemy.Ghost,1,,0\nEnemy.Walker,1,,0\nEnemy.Splitter,1,Enemy.Walker,1\nEnemy.Carrier,1,Enemy."
                "Splitter,1\n");
  WriteDataFile("Balance/Enemy.Resistance.csv", "Name,Res_Slowed\nEnemy.Ghost,0\n");
  EXPECT_FALSE(TryStartBattle(fmt::format("1,0,1,{},1,0,,\n", GetParam().enemy)));
  // Exactly one reason is expected per enemy. Enemy.Carrier lacks a resistance row as well, so its
  // children must be checked before its resistances.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(GetParam().enemy), HasSubstr(GetParam().error)),
                                        "Session.Begin: Could not create stage."));
  EXPECT_EQ(Scenes::Active().name(), "MainMenu");
  EXPECT_FALSE(InstanceOf<EnemyManager>());
  EXPECT_FALSE(InstanceOf<Game::NewPlayer::Player>());
}

INSTANTIATE_TEST_SUITE_P(, StageRefusalTest,
                         testing::Values(Refusal{"NoRow", "Enemy.Nobody", "no row in the enemy values table"},
                                         Refusal{"NoTemplate", "Enemy.Ghost", "a template"},
                                         Refusal{"NoResistances", "Enemy.Walker",
                                                 "a row in the resistance table"},
                                         Refusal{"Grandchildren", "Enemy.Carrier", "children of their own"}),
                         [](const auto& test) { return test.param.label; });

TEST_F(BattleTest, AKindTakesTheLastRowOfItsNameInEachTable) {
  WriteDataFile("Balance/Enemy.Values.csv", "Name,Health,Speed\nEnemy.Walker,5,1\nEnemy.Walker,7,2\n");
  WriteDataFile("Balance/Enemy.Resistance.csv",
                "Name,CryoResistance,Res_Slowed\nEnemy.Walker,10,1\nEnemy.Walker,20,2\nenemy.walker,30,3\n");
  StartUnarmedBattle("1,3600,1,Enemy.Walker,1,0,,\n");
  const EnemyParams& stats = Spawn("Enemy.Walker", {0, 0.5f, -10}).EnemyValues;
  // Health and speed come from the second row of the values, both resistances from the second of
  // the three rows. The lower-case name overwrites nothing and stays as an entry of its own.
  EXPECT_EQ(std::tuple(stats.Health, stats.Speed, stats.CryoResistance, stats.SlowResistance),
            std::tuple(7, 2, 20, 2));
  // Names are compared exactly.
  EXPECT_EQ(enemies().enemyParams().size(), 1u);
  EXPECT_EQ(enemies().enemyResistances().size(), 2u);
}

TEST_F(BattleTest, EveryShippedStageStartsWithItsWavesInOrder) {
  for (int number = 0; number < StageSheets::numStages; ++number) {
    SCOPED_TRACE(number + 1);
    ASSERT_TRUE(GameSessionManager::Instance().StartSession(number, 1));
    // The count of waves equals the last number only if numbers neither skip nor return: 1, 3
    // gives 2 waves against 3, and 1, 2, 1 gives 3 against 1.
    EXPECT_EQ(stage().WaveCount, stage().WaitingWaveParts.back().WaveID);
    EXPECT_THAT(stage().EnemyCountByWave, testing::Each(testing::Gt(0)));
    battle().Stop();
    RunFrames(3);
  }
}

}  // namespace
