/*
 * Tests how agents enter and leave a board, what its queries return, and the procedures that
 * scripts call on it. A test calls Begin first, which creates `board`; after that, time passes
 * only through Update and Play. Reports to the board's listener gather in `comings`, and Run
 * evaluates a script call in the environment of one agent.
 */
#include "agents/board/board_utils.h"
#include "agents/board_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(BoardTest, IsSizedByTheWallAndTheSpawnLine) {
  Begin();
  // The wall spans x -5 to 5 and ends at z 0.5, and the spawn line spans x -4 to 6 at z -20.
  // Together they cover 11 by 20.5, and 10 more on each side gives 31 by 40.5. The floor is 10
  // high around y -5, so its top is at 0.
  EXPECT_EQ(board->BoardSize, Vec3(31, 10, 40.5f));
  EXPECT_EQ(board->Floor->Position(), Vec3(0.5f, -5, -9.75f));
  EXPECT_EQ(board->EnemyWalkDirection, Vec3(0, 0, 1));
  EXPECT_FLOAT_EQ(Board::MaxProjectileRange(), 24);
  EXPECT_EQ(board->Player->HealthPoints(), 3000);
  EXPECT_EQ(board->PlayerAgent()->GetProportionalFloorDistance(), 1);
  EXPECT_EQ(board->PlayerAgent()->GetFloorDistance(), 2);

  const Agent& enemy = SpawnEnemy("Enemy.Dummy", {3, 1, -4});
  // Towards the wall only the way along z counts, 4 here. From the wall to an agent it is the
  // straight line, 5.
  EXPECT_EQ(BoardUtils::GetDistance(enemy, *board->PlayerAgent()), 4);
  EXPECT_EQ(BoardUtils::GetDirection(enemy, *board->PlayerAgent()), Vec3(0, 0, 1));
  EXPECT_EQ(BoardUtils::GetDistance(*board->PlayerAgent(), enemy), 5);
}

TEST_F(BoardTest, AnEnemyEntersAtTheNextUpdateAndLeavesAfterItsDelay) {
  Begin();
  Agent& enemy = board->Spawn("Enemy.Dummy", Vec3(0), 0);
  EXPECT_EQ(board->FindClosestEnemy(Vec3(0)), nullptr);
  Update();
  EXPECT_EQ(board->AgentCount(), 2);
  EXPECT_EQ(Run(enemy, "Board.HasEnemies.Ignored"), true);

  board->Despawn(enemy, 0.5f);
  // The first despawn holds: this call neither shortens the delay nor takes the enemy off the
  // count a second time.
  board->Despawn(enemy, 0);
  EXPECT_EQ(board->NumberOfEnemiesInPlay, 0);
  board->SetPaused(true);
  Update(9);
  board->SetPaused(false);
  Update(2);
  EXPECT_THAT(comings, ElementsAre("+Dummy000"));

  // Already on its way back to the pool.
  board->Despawn(enemy, 0);
  Update(3);
  EXPECT_THAT(comings, ElementsAre("+Dummy000", "-Dummy000"));
  EXPECT_EQ(stage.TotalKills, 1);
  EXPECT_EQ(board->NumberOfEnemiesInPlay, 0);
}

TEST_F(BoardTest, AnEnemyDespawnedBeforeItsActivationNeverEntersPlay) {
  Begin();
  Agent& enemy = board->Spawn("Enemy.Runner", Vec3(0), 0);
  board->Despawn(enemy, 0);
  EXPECT_EQ(board->NumberOfEnemiesInPlay, 0);
  Update();
  EXPECT_FALSE(enemy.IsActive());
  EXPECT_EQ(board->NumberOfEnemiesInPlay, 0);
  Update();
  // Both reports still come, and in order, so a listener that pairs them stays balanced.
  EXPECT_THAT(comings, ElementsAre("+Runner000", "-Runner000"));
}

TEST_F(BoardTest, AReusedAgentKeepsNothingOfItsLastLife) {
  Begin();
  Agent& first = SpawnEnemy("Enemy.Runner");
  Listen(first);
  // Leaves a variable, a long knockback and a subscription behind, none of which may reach the
  // next life.
  Run(first, "routine(assign(Mood, 1), ApplyEffect(Self, Knockback(Duration: 99, Force: 1)))");
  board->Despawn(first, 0);
  Update(2);

  Agent& again = SpawnEnemy("Enemy.Runner");
  ASSERT_EQ(&again, &first);
  EXPECT_EQ(SpawnEnemy("Enemy.Runner", {5, 0.5f, -20}).PoolIndex, 1);
  EXPECT_EQ(again.Movable.CurrentSpeed, 4);
  EXPECT_EQ(Zamber::Show(Run(again, "Mood")), "()");
  // The other runner stands at x 5, outside the radius of 1, so one agent is hit and 100 - 30
  // leaves 70.
  EXPECT_EQ(Run(again, R"(AreaDamage(30, Self.Position, 1, "Cryo"))"), 1);
  EXPECT_EQ(again.HealthTracker.HealthPoints, 70);
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(BoardTest, QueriesPreferTheEarliestWaveAndLeaveOutTheRim) {
  Begin();
  Agent& near = board->Spawn("Enemy.Dummy", {0, 0, -2}, 1);
  Agent& far = SpawnEnemy("Enemy.Dummy", {0, 0, -5});
  board->Spawn("Enemy.Dummy", {0, 0, -1});
  Update();

  // Wave 0 goes before wave 1, although `far` is 5 away and `near` only 2. The agent at z -1 has
  // no wave and is in none of the results.
  EXPECT_EQ(board->FindClosestEnemy(Vec3(0)), &far);
  EXPECT_EQ(board->FindClosestEnemyInRange(Vec3(0), 9), &near);
  // An enemy at exactly the range is outside it: `near` at 2 here, and `far` at 5 in the next
  // query, which leaves the random choice a single candidate.
  EXPECT_EQ(board->FindClosestEnemyInRange(Vec3(0), 2), nullptr);
  EXPECT_EQ(board->FindRandomEnemyInRange(Vec3(0), 5), &near);
  EXPECT_THAT(board->FindAllEnemyInRange(Vec3(0), 9), ElementsAre(&far, &near));
  stage.SpawningWaveIndex = 2;
  EXPECT_EQ(board->FindClosestEnemy(Vec3(0)), nullptr);
}

TEST_F(BoardTest, UpdatesTypesInOrderAndTheNewestOfEachFirst) {
  Begin("A.B.Actions.Say asap { Print(Self.Name) }  A.C.Actions.Say asap { Print(Self.Name, Self.ID) }");
  TakeLog(LogLevel::Info);
  for (const char* type : {"A.C", "A.B", "A.C"}) board->Spawn(type, Vec3(0));
  Update();
  // A.C was spawned before A.B, so its agents go first, and C001 before the older C000.
  EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("C001 1", "C000 0", "B000"));

  board->Stop();
  EXPECT_FALSE(board->PlayerAgent()->IsActive());
}

TEST_F(BoardTest, AnAgentThatSpawnsItsOwnKindAsItIsSetUpFailsAlone) {
  Begin(R"(A.Loop.Timer.Duration: Spawn("A.Loop"))");
  // Setting up the timer evaluates Spawn, which sets up the same type again. The outer call
  // throws, and the one agent left is the wall.
  EXPECT_THROW(board->Spawn("A.Loop", Vec3(0)), Zamber::ScriptError);
  Update();
  EXPECT_EQ(board->AgentCount(), 1);
}

TEST_F(BoardTest, AnAgentThatFailsToBeSetUpLeavesNoBodyInTheWay) {
  // The crate fails while it makes its body, the chest after it has made it. Either way, a box as large as
  // these left at the origin would shove the ball.
  Begin(R"(
    A.Crate.Body { Shape: "box"  Size: vec3(4, 4, 4)  Layer: "enemy-default"  Mass: Spawn("A.Crate") }
    A.Chest { Body { Shape: "box"  Size: vec3(4, 4, 4)  Layer: "enemy-default" }  Timer.Duration: Spawn("A.Chest") }
    A.Ball.Body { Shape: "sphere"  Radius: 0.5  Layer: "enemy-default" })");
  for (const char* type : {"A.Crate", "A.Chest"}) {
    EXPECT_THROW(board->Spawn(type, Vec3(0)), Zamber::ScriptError) << type;
  }
  // At y 0.5 the ball's radius just meets the floor, so it does not fall either. A box of size 4
  // reaches at least 2 from the origin and would cover this place.
  const Vec3 resting{1, 0.5f, -1.5f};
  const Agent& ball = SpawnEnemy("A.Ball", resting);
  Play(1);
  EXPECT_LT(Distance(ball.Position(), resting), 0.01f) << testing::PrintToString(ball.Position());
}

TEST_F(BoardTest, ProceduresAimFromTheWallAndTheFiringLine) {
  Begin();
  Agent& wall = *board->PlayerAgent();
  EXPECT_EQ(Run(wall, R"(DirectionTo("Player"))"), Vec3(0, 0, -1));
  Agent& enemy = SpawnEnemy("Enemy.Dummy", {6, 1, -8});

  // The wall is at (0, 1, 0) and the enemy at (6, 1, -8), 10 apart, hence (0.6, 0, -0.8). Towards
  // the player the direction runs straight along z, not to the wall's centre. A direction to the
  // same point is zero, not NaN. The firing position follows the target's x of 6 only as far as 4,
  // one short of the wall's end.
  const std::pair<const char*, Vec3> cases[] = {
      {"DirectionTo()", {0.6f, 0, -0.8f}},
      {"DirectionTo(Position: Self.Position)", {0, 0, 0}},
      {R"(DirectionTo(To: "Player"))", {0, 0, 1}},
      {"GetDirectionToAgent(Position: vec3(0, 1, -8), Target: Self)", {1, 0, 0}},
      {R"(GetProjectileSpawnPos(Mode: "Other"))", {0, 0.5f, 3.5f}},
      {R"(GetProjectileSpawnPos(Mode: "ClosestToTarget", Target: Self))", {4, 0.5f, 3.5f}},
  };
  for (const auto& [call, expected] : cases)
    EXPECT_THAT(Run(enemy, call).As<Vec3>().value(), IsNear(expected)) << call;

  Agent& spawned = *Run(enemy, R"(Spawn("A.B", Friend: Self))").AsObject<Agent>();
  EXPECT_EQ(Run(spawned, "<Friend>"), &enemy);
  EXPECT_EQ(Run(spawned, "<TypeName>"), "A.B");
}

TEST_F(BoardTest, ProceduresDoNothingWithoutTheirArgumentsOrTheirBoard) {
  Begin();
  Agent& enemy = SpawnEnemy();
  for (const char* call :
       {"Spawn()", "Despawn(1)", "ApplyEffect(Self)", "ApplyEffect(1, Freeze(Duration: 1))",
        "ConsumePierce(Self)", R"(ApplyStatusOnArea(Self.Position, 9, Damage(Amount: 9, Type: "Cryo")))",
        "GetDirectionToAgent()", R"(GetProjectileSpawnPos(Mode: "ClosestToTarget"))"}) {
    Run(enemy, call);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid Procedure Argument"))) << call;
  }
  Run(enemy, R"(DirectionTo(To: "player"))");
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown direction to: player"));
  EXPECT_EQ(enemy.HealthTracker.HealthPoints, 100);

  // Copied out first, since `board->Floor` cannot be read after the reset. The layer "none" shows
  // that the body has left the physics.
  const auto floor = board->Floor;
  board.reset();
  EXPECT_TRUE(Zamber::VM::Eval(Zamber::ParseValue(R"(Spawn("Enemy.Dummy"))"), root->Tree()).IsNull());
  EXPECT_EQ(floor->LayerName(), "none");
}

}  // namespace
}  // namespace Game
