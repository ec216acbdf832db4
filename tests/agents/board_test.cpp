/*
 * Builds the world that the board tests share and moves its time. Begin writes the data files,
 * loads them into `root`, and then creates the board with the fixture itself as listener and
 * balance provider. Update runs the board alone, while Play also runs the physics.
 */
#include "agents/board_test.h"

#include "agents/board/collision_layers.h"
#include "agents/physics/physics_engine.h"
#include "battle/session/game_session_manager.h"

namespace Game {

void BoardTest::Begin(std::string_view script) {
  WriteDataFile("rules.csv", rules);
  WriteDataFile("modifiers.csv", modifiers);
  WriteDataFile("test.zamber", std::string(script) + R"(
    Enemy.Dummy.Health.Amount: 100
    Enemy.Runner {
      Health.Amount: 100
      Move { Steering: LineMover(Range: 3)  Targeting: TargetPlayer()  Speed: 4 }
      Body { Shape: "Sphere"  Radius: 0.5  Layer: "enemy-default" }
    })");
  root->LoadBalanceCSVs(GameSessionManager::MakeBalanceCSVConfig(), {}, {"modifiers.csv"});
  root->AddExtenalBalanceProvider(*this);
  ASSERT_TRUE(root->LoadZamber("test.zamber"));

  stage.WaveCount = 2;
  stage.EnemyCountByWave = {50, 50};
  SetUpCollisionLayers();
  const SessionParams params{.SpawnLine = {{-4, 0.5f, -20}, {6, 0.5f, -20}},
                             .PlayerData = {{0, 1, 0}, {10, 2, 1}, "rules.csv", 3000, this}};
  board = Board::Create(params, stage, *this, root);
  DefineBoardProcedures(*board);
  // Agents enter at an update, so this one lets the wall in without passing time. Its report is
  // then cleared, and `comings` starts empty for the test.
  board->Update(0);
  comings.clear();
}

void BoardTest::Update(int count, float delta) {
  for (int i = 0; i < count; ++i) board->Update(delta);
}

void BoardTest::Play(float seconds) {
  constexpr float kStep = 1.0f / 60;
  for (float played = 0; played < seconds; played += kStep) {
    board->Update(kStep);
    Physics::PhysicsEngine::Instance().Simulate(kStep);
  }
}

Objects::Agent& BoardTest::SpawnEnemy(Zamber::Symbol type, Vec3 position) {
  Agent& enemy = board->Spawn(type, position, 0);
  // Activates the new enemy at once, together with any other that is still waiting to enter.
  board->Update(0);
  return enemy;
}

void BoardTest::Listen(Agent& agent) {
  agent.OnEvent.Subscribe(*this, [this](Objects::Event event) { heard.push_back(EnumName(event)); });
}

}  // namespace Game
