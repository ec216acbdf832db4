// Plays whole stages on the scripted engine, with the tables, scripts, map and mirrors that the game ships.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "agents/board/board_procedures.h"
#include "agents/board/collision_layers.h"
#include "agents/physics/physics_engine.h"
#include "agents/visuals/debug_renderer.h"
#include "agents/visuals/graphics_object_pool.h"
#include "battle/session/game_session_manager.h"
#include "content/agents/agent_mirrors.h"
#include "content/content.h"
#include "engine/host/offscreen_renderer.h"
#include "foundation/csv/io.h"
#include "player/profile/player_profile.h"
#include "support/analytics_up.h"
#include "support/world_test.h"

namespace Game {
namespace {

using Objects::Agent;
using Ostrel::Utils::PrefabBucket;
using testing::IsEmpty;

// Plays a stage as its host would. Step moves the clock, the spawns, the board and the physics,
// and the board reports back through the two listener interfaces. These callbacks keep the mirrors
// and debug shapes in line with the agents, and collect the counts that the tests check at the
// end.
class ScriptedBattleTest : public WorldTest,
                           public Tracked,
                           public IBoardListener,
                           public Player::IPlayerListener {
 protected:
  static constexpr float kStep = 1.0f / 60;

  ScriptedBattleTest() {
    // The window size is set before the scene is loaded, so that loading already sees it.
    if (const char* size = std::getenv("BULWARK_SIZE")) {
      std::sscanf(size, "%dx%d", &world().platform.screenWidth, &world().platform.screenHeight);
    }
    Content::RegisterAll();
    Scenes::Load("MapScene");
    for (SceneObject* object : Scenes::Find("MapScene")->roots()) {
      if (auto* found = object->GetInChildren<MapScene>()) map = found;
    }
    BringUpAnalytics();
    // Enough to own every weapon.
    Ostrel::Exchange::Make([&] { Ostrel::PlayerProfile::EnsureInitialized().GainExp(1'000'000); });

    using Manager = GameSessionManager;
    const auto paths = [](const auto& list) { return std::vector<std::string>(list.begin(), list.end()); };
    root->LoadBalanceCSVs(Manager::MakeBalanceCSVConfig(), paths(Manager::BalanceSourceCsvs),
                          paths(Manager::BalanceModifierCsvs));
    root->AddExtenalBalanceProvider(inventory());
    EXPECT_TRUE(root->LoadZamber(paths(Manager::ZamberFiles)));
    mirrors.Load(Resources::Load<PrefabBucket>(Manager::AttackPrefabBucketPath));
    mirrors.Load(Resources::Load<PrefabBucket>(Content::kEnemyMirrorBucketPath));
  }

  // Every test also has to end with a clean log: a warning, or an error other than the one kind
  // let through here, makes it fail.
  ~ScriptedBattleTest() override {
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // The weapon sheets name their stats in their own way, which the inventory has no balance column for.
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors, [](const std::string& error) { return error.ends_with("to a Balance column."); });
    EXPECT_THAT(errors, IsEmpty());
  }

  static Ostrel::PlayerInventory& inventory() { return *Ostrel::PlayerProfile::instance().inventory; }

  void Begin(const std::string& stagePath) {
    const CSV::Sheet sheet = CSV::IO::Read(TextAssetFile(stagePath));
    // The stage reads its time from `clock`, so it sends out enemies only as Step moves that clock
    // on.
    stage = Stage::Create(0, &sheet, clock, map->SpawnLine);
    SetUpCollisionLayers();
    const SessionParams params{.SpawnLine = map->SpawnLine,
                               .PlayerData = {map->PlayerWallPosition, map->PlayerWallSize,
                                              GameSessionManager::WeaponProgressionPath, 3000, &inventory()}};
    board = Board::Create(params, *stage, *this, root);
    DefineBoardProcedures(*board);
    board->Player->SetCurrenmtListener(this);
  }

  // An elite is its common kind with the numbers of its own row.
  Agent& SpawnEnemy(const std::string& name, Vec3 position, int wave) {
    // The part of the name before the underscore picks the type and its script, while the full
    // name picks the row of numbers. A name without an underscore serves as both.
    Agent& enemy =
        board->Spawn(Split(name, '_').front(), position, nullptr, root->GetAgentBalance(name), wave);
    // A solid body is lifted by half its height to stand on the floor, and a trigger keeps the
    // height it was given. The extents are known only once the agent has its body, hence the
    // second placement.
    if (!enemy.Body.TryGet<Physics::PhysicsObject>()->IsTrigger()) position.y = enemy.Body.Extents().y;
    enemy.SetPosition(position);
    return enemy;
  }

  void Step() {
    // The clock goes first, so that enemies due at this moment are spawned before the board's
    // update and enter play in it.
    clock.ElapsedSeconds += kStep;
    std::vector<Spawnable> due;
    stage->FetchSpawnables(due);
    for (const Spawnable& next : due) SpawnEnemy(next.enemyName, next.position, next.waveIndex);
    board->Update(kStep);
    Physics::PhysicsEngine::Instance().Simulate(kStep);
    world().Step(kStep);
  }

  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the first step, so a condition that already holds costs no time. The
    // limit counts from the current clock, not from the start of the stage.
    for (const float end = clock.ElapsedSeconds + seconds; !done() && clock.ElapsedSeconds < end;) Step();
    return done();
  }

  // With BULWARK_SHOTS=folder in the environment, saves a picture of the mirrors there; BULWARK_SIZE=768x1024
  // takes it at another window size.
  static void Look(std::string_view name) {
    if (const char* folder = std::getenv("BULWARK_SHOTS")) {
      OffscreenRenderer().SavePng(
          fmt::format("{}/{}-{}x{}.png", folder, name, Screen::Width(), Screen::Height()));
    }
  }

  void OnAgentSpawned(Agent& agent) override {
    mirrors.SpawnGraphics(agent);
    shapes.AddAgent(agent);
    types.insert(agent.TypeName().AsDottedString());
    // The pool hands out the same objects again, so this set counts objects while `lives` counts
    // spawns.
    agents.insert(&agent);
    ++lives;
  }

  // The stage counts on the children that some machines leave behind.
  void OnAgentDespawned(Agent& agent) override {
    mirrors.DespawnGraphics(agent);
    shapes.RemoveAgent(agent);
    // Agents outside the waves, such as weapons and their attacks, leave no children.
    if (agent.WaveIndex < 0) return;

    // get_if yields null if the value is missing or is not a string. The loop tests `child` first,
    // so the count is read only for machines that have children.
    const auto* child = std::get_if<std::string>(agent.balance()->TryGetValue("SpawnsOnDeath"));
    for (int i = 0; child && i < std::get<float>(*agent.balance()->TryGetValue("SpawnsOnDeathCount")); ++i) {
      // Children join the wave of their parent and stand 0.3 apart along x, so that they do not
      // start in one spot.
      SpawnEnemy(*child, {agent.Position().x + 0.3f * i, 0.5f, agent.Position().z}, agent.WaveIndex);
    }
  }

  void OnPlayerHealthChanged(int newHealth) override { wallHealth = newHealth; }
  void OnPlayerDeath() override { wallHasFallen = true; }
  void OnPlayerWeaponChanged(const Player::PlayerWeapon&, Player::ChangeType change) override {
    upgrades += change == Player::ChangeType::Upgraded;
  }

  Ref<MapScene> map;
  Session clock;
  std::shared_ptr<Zamber::RootEnv> root = std::make_shared<Zamber::RootEnv>();
  GraphicsObjectPool mirrors{"Agents", nullptr, false, false};
  DebugRenderer shapes;
  std::unique_ptr<Stage> stage;
  // Declared after `stage`, and so destroyed before it, because the board works on that stage.
  std::unique_ptr<Board> board;

  std::set<std::string> types;
  std::set<const Agent*> agents;
  int lives = 0;
  int upgrades = 0;
  int wallHealth = 3000;
  bool wallHasFallen = false;
};

TEST_F(ScriptedBattleTest, WinsAStageWithEveryCard) {
  Begin("Balance/Stages/Stage-006.csv");
  Player::PlayerLogic& player = board->Start();
  EXPECT_EQ(player.Weapons.at(0).TypeName(), "Weapon.AutoCannon");

  const auto won = [&] { return stage->UndefeatedWaveIndex == stage->WaveCount; };
  // Takes the first card on offer until none is left, with up to 3 seconds of battle between two
  // cards. Once the stage is won, PlayUntil returns at once and the remaining cards follow without
  // a pause.
  while (!player.GetChoices(1).empty()) {
    EXPECT_TRUE(player.Unlock(player.GetChoices(1).front()));
    PlayUntil(won, 3);
  }
  Look("scripted-battle");
  ASSERT_TRUE(PlayUntil(won, 300));
  EXPECT_FALSE(wallHasFallen);
  EXPECT_THAT(player.Arsenal.Rules, IsEmpty());
  EXPECT_EQ(upgrades, 9);
  // On average each object has to live more than three times, which shows that the pool reuses
  // agents over a whole stage.
  EXPECT_GT(lives, 3 * std::ssize(agents));
  // Each attack with a prefab, apart from Bolt, must have been in play, so a card whose attack
  // never fires is noticed here.
  for (const auto& entry :
       Resources::Load<PrefabBucket>(GameSessionManager::AttackPrefabBucketPath)->entries) {
    EXPECT_TRUE(entry.name == "Bolt" || types.contains("Attack." + entry.name)) << entry.name;
  }

  // Nothing stays in the air, or on the ground, for ever.
  EXPECT_TRUE(PlayUntil([&] { return board->AgentCount() == 1 + std::ssize(player.Weapons); }, 10));
  EXPECT_EQ(board->NumberOfEnemiesInPlay, 0);
}

TEST_F(ScriptedBattleTest, LosesALateStageWithTheStartingWeapon) {
  Begin("Balance/Stages/Stage-020.csv");
  board->Start();
  ASSERT_TRUE(PlayUntil([&] { return wallHasFallen; }, 300));
  Look("scripted-battle-fall");
  EXPECT_LE(wallHealth, 0);
  EXPECT_GT(stage->TotalKills, 0);

  // The machines go on without a wall until the host stops the board.
  PlayUntil([] { return false; }, 3);
  board->Stop();
  EXPECT_THAT(board->FindAllEnemyInRange(Vec3(0), 100), IsEmpty());
}

TEST_F(ScriptedBattleTest, EveryMachineReachesTheWallAndHurtsItOnlyFromThere) {
  // The stage's own wave starts at 9999 seconds, far beyond the time played here, so each machine
  // meets the wall alone.
  WriteDataFile("quiet.csv", "WaveNumber,StartTime,Duration,Name,Count\n1,9999,1,Enemy.Walker,99\n");
  for (const CSV::Row& row : CSV::IO::Read(TextAssetFile("Balance/Enemy.Values.csv")).GetRows()) {
    SCOPED_TRACE(row.GetString("Name"));
    // The old board goes before Begin, which replaces the stage that this board still refers to.
    // The mirrors are cleared while their agents exist.
    mirrors.ClearAll();
    board.reset();
    Begin("quiet.csv");
    // Starts 4 units outside the machine's range of z 0, so it has to walk before it can strike.
    const Vec3 start{0, 0.5f, -row.GetFloat("Range") - 4};
    Agent& enemy = SpawnEnemy(row.GetString("Name"), start, 0);
    const auto damage = [&] { return 3000 - board->Player->HealthPoints(); };

    // The enemy enters play at this update, and the effect is meant for an active agent.
    Step();
    // Builds the same call as Freeze(Duration: 1.5) in a script and evaluates it in the enemy's
    // own environment.
    enemy.ApplyEffect(
        Zamber::VM::Eval(Zamber::List({Zamber::Symbol("Freeze"), Zamber::NamedArgument("Duration", 1.5f)}),
                         enemy.Env)
            .AsObject<Objects::IEffect>());
    // False is the wanted answer: the time ran out without damage while the machine was frozen.
    EXPECT_FALSE(PlayUntil([&] { return damage() > 0; }, 1.5f));
    EXPECT_TRUE(PlayUntil([&] { return damage() > 0; }, 20));
    // PlayUntil stops at the first step with damage, so this is a single blow and must equal the
    // number in the table.
    EXPECT_EQ(damage(), row.GetInt("Damage"));
    EXPECT_TRUE(mirrors.GetSceneObject(enemy));
  }
}

}  // namespace
}  // namespace Game
