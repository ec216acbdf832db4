#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/enemies/enemy_manager.h"
#include "battle/session/game_session_manager.h"
#include "battle/wall/player.h"
#include "battle/weapons/player_weapons.h"
#include "content/audio/sound_setup.h"
#include "content/content.h"
#include "engine/render/frame_draw_list.h"
#include "engine/storage/files.h"
#include "foundation/data/text_asset_file.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_economy.h"
#include "player/upgrades/ingame_upgrade_manager.h"
#include "services/reporting/analytics_service.h"

namespace {

// Between them: bullets, rockets, shells, a lingering effect, chains, crowd searches and damage over time.
constexpr const char* kWeapons[] = {"Weapon.AutoCannon", "Weapon.RocketLauncher", "Weapon.Mortar",
                                    "Weapon.GasLauncher", "Weapon.TeslaCoil"};
constexpr const char* kEnemies[] = {"Enemy.Walker", "Enemy.Runner",       "Enemy.Mite",      "Enemy.Gunner",
                                    "Enemy.Drone",  "Enemy.Shieldbearer", "Enemy.Grenadier", "Enemy.Medic",
                                    "Enemy.Tank",   "Enemy.Phantom"};
// In percent. Enemies then live long enough to fill the lane, and some of them reach the wall.
constexpr int kHealthBonus = 8000;
constexpr int kWarmUpFrames = 500;
constexpr float kSpawnLine = -22;

// A battle that never ends, against so many enemies, fought with top-level weapons that have every card.
class EndlessBattle {
 public:
  explicit EndlessBattle(int enemyCount) : enemyCount_(enemyCount) {
    world_.logSink = [](const LogEntry& entry) {
      if (entry.level == LogLevel::Error) Log::WriteToStandardError(entry);
    };
    Begin();
    for (const char* id : kWeapons) Arm(id);
    while (IsShort()) Spawn(Random::Range(kSpawnLine, -3.0f));
  }

  void Frame() {
    while (IsShort()) Spawn(kSpawnLine);
    session().Player().Health = session().Player().StartHealth;
    world_.Step(Time::kFixedStep, [this] { FillFrameDrawList(drawList_); });
  }

  static Game::Session& session() { return GameSessionManager::Instance().currentSessions.at(0)->session; }

  const FrameDrawList& drawList() const { return drawList_; }

 private:
  static void Begin() {
    Content::RegisterAll();
    Scenes::Load("MapScene");
    Scenes::Load("HUD");
    Content::AddSoundManager(SceneObject::Create("Sound"));
    SceneObject& economy = SceneObject::Create("StageEconomy");
    economy.SetActive(false);
    economy.Add<StageEconomy>().StageEconomyJSON =
        TextAssetFile(std::string(StageEconomy::kDataPath)).ReadAllText().value_or("");
    economy.SetActive(true);

    // A battle reports its start, and analytics takes a frame to come up.
    auto& analytics = Ostrel::AnalyticsService::Instance();
    analytics.CheckAndFixDependencies();
    while (!analytics.AnalyticsEnabled) World::Current().Step(Time::kFixedStep);

    GameSessionManager::Instance().StartSession(0, 1);
    if (GameSessionManager::Instance().currentSessions.empty())
      throw std::runtime_error("No battle started: is the game's data beside the program?");
    session().Stage()->WaitingWaveParts.clear();
    session().Stage()->EnemyCountByWave.front() = std::numeric_limits<int>::max();
    session().Player().PlayerWeapons->RemoveAllWeapons();
  }

  static void Arm(std::string_view id) {
    const auto& entry = *Ostrel::ItemLibrary::instance().GetLibraryItem<Ostrel::LibraryWeapon>(id);
    Ostrel::PlayerInventory& inventory = *Ostrel::PlayerProfile::instance().inventory;
    if (!inventory.GetWeaponByID(id)) inventory.items.push_back(entry.CreateNewInventoryItem());
    inventory.GetWeaponByID(id)->level = entry.maxLevel();

    PlayerWeapons& weapons = *session().Player().PlayerWeapons;
    weapons.EquipWeapon(id);
    for (const auto& card : Ostrel::IngameUpgradeManager::instance().ingameUpgrades) {
      if (card.libraryWeapon == &entry) weapons.EquipWeaponUpgrade(card.AsWeaponUpgradeChoise());
    }
  }

  bool IsShort() const { return std::ssize(EnemyManager::Instance().enemyList()) < enemyCount_; }

  void Spawn(float z) {
    const char* type = kEnemies[spawned_++ % std::size(kEnemies)];
    const Vec3 position{Random::Range(-3.8f, 3.8f), 0.5f, z};
    session().OnEnemySpawned(*EnemyManager::Instance().SpawnEnemy(type, 0, position, 0, kHealthBonus));
  }

  TemporaryFolder saves_;
  World world_{{.dataFolder = DataFolderBesideProgram(), .saveFolder = saves_.path()}};
  FrameDrawList drawList_;
  int enemyCount_;
  std::size_t spawned_ = 0;
};

// The frame time below which that share of the frames lie, in milliseconds.
double Percentile(std::vector<double> frames, double share) {
  const auto rank =
      frames.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(frames.size() - 1));
  std::ranges::nth_element(frames, rank);
  return *rank;
}

// One fixed step, the per-frame calls, animation, particles and the draw lists; no GL. The draw counters are
// those of the worst frame.
void BattleFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::optional<EndlessBattle> made;
  try {
    made.emplace(static_cast<int>(state.range(0)));
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  EndlessBattle& battle = *made;
  for (int i = 0; i < kWarmUpFrames; ++i) battle.Frame();

  const int killsBefore = battle.session().Stage()->TotalKills;
  int drawCalls = 0;
  int triangles = 0;
  std::vector<double> frames;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    battle.Frame();
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    drawCalls = std::max(drawCalls, battle.drawList().drawCalls());
    triangles = std::max(triangles, battle.drawList().triangles());
  }
  state.counters["draw_calls"] = drawCalls;
  state.counters["triangles"] = triangles;
  // Spikes from deaths, splits and pool growth show here and not in the mean.
  if (!frames.empty()) state.counters["p99_ms"] = Percentile(std::move(frames), 0.99);
  state.counters["kills_per_frame"] = {
      static_cast<double>(battle.session().Stage()->TotalKills - killsBefore),
      benchmark::Counter::kAvgIterations};
}

BENCHMARK(BattleFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
