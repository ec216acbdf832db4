/*
 * Owns the running battles and switches between the map scene and the menu scene. The single
 * instance is made on demand and loads the prefab buckets when it is created. StartSession()
 * activates the map and keeps a battle only if it started; each fixed step then updates the
 * battles, drops those that have stopped and returns to the menu after the last one. The balance
 * columns for enemies and weapons are also declared here.
 */
#include "battle/session/game_session_manager.h"

#include "battle/hud/hud_controller.h"
#include "battle/session/map_scene.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

namespace {

constexpr const char* kMapScene = "MapScene";
constexpr const char* kMenuScene = "MainMenu";

Game::Balance::BalanceTableSpec EnemyColumns() {
  Game::Balance::BalanceTableSpec table("Enemy");
  table.SetColumnSpec("Health", 10.0f);
  table.SetColumnSpec("Damage", 1.0f);
  table.SetColumnSpec("Cooldown", 10.0f);
  table.SetColumnSpec("Range", 1.0f);
  table.SetColumnSpec("AntiPierce", false);
  table.SetColumnSpec("Speed", 1.0f);
  table.SetColumnSpec("BallisticResistance", 0.0f);
  table.SetColumnSpec("CryoResistance", 0.0f);
  table.SetColumnSpec("ElectricalResistance", 100.0f);
  table.SetColumnSpec("ToxicResistance", 0.0f);
  table.SetColumnSpec("ExplosiveResistance", 0.0f);
  table.SetColumnSpec("EnergyResistance", 0.0f);
  return table;
}

Game::Balance::BalanceTableSpec WeaponColumns() {
  // The modifier is a share of the source value: 10 with 0.2 gives 12, 0 changes nothing, and -1
  // gives 0.
  const auto relative = [](float source, float modifier) { return source + source * modifier; };
  Game::Balance::BalanceTableSpec table("Weapon");
  table.SetColumnSpec("Damage", 10.0f, relative);
  // Text cannot be scaled, so this column gets no combining function.
  table.SetColumnSpec("Type", std::string("Explosive"));
  table.SetColumnSpec("Radius", 1.0f, relative);
  table.SetColumnSpec("Cooldown", 10.0f, relative);
  table.SetColumnSpec("Duration", 1.0f, relative);
  table.SetColumnSpec("Count", 1.0f, relative);
  table.SetColumnSpec("CriticalChance", 0.0001f, relative);
  table.SetColumnSpec("CriticalDamage", 1.0f, relative);
  table.SetColumnSpec("Speed", 1.0f, relative);
  return table;
}

}  // namespace

Game::Balance::Config GameSessionManager::MakeBalanceCSVConfig() {
  Game::Balance::Config config;
  config.AddBalanceTableSpec(EnemyColumns());
  config.AddBalanceTableSpec(WeaponColumns());
  return config;
}

GameSessionManager& GameSessionManager::Instance() {
  InitInstance();
  return *InstanceOf<GameSessionManager>();
}

// Does nothing once the instance exists, so it may be called repeatedly.
void GameSessionManager::InitInstance() {
  if (InstanceOf<GameSessionManager>()) return;
  SceneObject& object = SceneObject::Create("GameSessionManager");
  // The manager owns the sessions, so it must outlive the scene in which it was created.
  object.KeepAcrossLoads();
  InstanceOf<GameSessionManager>() = object.Add<GameSessionManager>();

  Log::Info("Init GameSessionManager");
  Ostrel::PlayerProfile::EnsureInitialized();
}

// A bucket that fails to load is logged and left empty; creation carries on. Without a debug
// renderer factory, debugRenderer stays null, and its users test for that.
void GameSessionManager::OnCreate() {
  enemyPrefabs = Resources::Load<Ostrel::Utils::PrefabBucket>(EnemyPrefabBucketPath);
  if (!enemyPrefabs) Log::Error("Failed to load EnemyBucket: {}", EnemyPrefabBucketPath);
  attackPrefabs = Resources::Load<Ostrel::Utils::PrefabBucket>(AttackPrefabBucketPath);
  if (!attackPrefabs) Log::Warning("Failed to load AttackBucket: {}", AttackPrefabBucketPath);
  if (const auto& make = IDebugRenderer::factory()) debugRenderer = make();
}

bool GameSessionManager::StartSession(int number, float gameSpeed) {
  if (MainMenu* menu = MainMenu::Instance()) menu->expGainedDuringSession = 0;
  // Comes before the search for the MapScene component, which the new session needs.
  ActivateMapScene();
  if (MapScene* map = FindLoadedMapScene()) {
    auto session = std::make_unique<GameSession>(*map, debugRenderer, gameSpeed);
    if (session->Start(number)) {
      // Stored only after a successful start, so code that runs during Start() does not find the
      // session in this list yet. A session that failed is destroyed here instead.
      currentSessions.push_back(std::move(session));
      return true;
    }
  }
  // Reached both when no map was found and when the battle refused to start.
  DeactivateMapScene();
  return false;
}

void GameSessionManager::OnFixedStep() {
  // Without this return, every step outside a battle would go on to DeactivateMapScene().
  if (currentSessions.empty()) return;
  for (const auto& session : currentSessions | std::views::reverse) session->Update();
  // Stopped sessions are removed after the walk, since erasing within it would invalidate its
  // iterators.
  std::erase_if(currentSessions, [](const auto& session) { return !session->IsRunning(); });
  if (currentSessions.empty()) DeactivateMapScene();
}

void GameSessionManager::DrawDebugShapes() {
  if (debugRenderer) debugRenderer->DrawAgents();
}

MapScene* GameSessionManager::FindLoadedMapScene() {
  MapScene* map = Scenes::FindFirst<MapScene>();
  if (!map) Log::Error("Could not find any loaded MapScene.");
  return map;
}

void GameSessionManager::ActivateMapScene() { Scenes::SetActive(kMapScene); }

void GameSessionManager::DeactivateMapScene() {
  // With the menu scene already active, the HUD and the menus are left as they are.
  if (Scenes::Active().name() == kMenuScene) return;
  Scenes::SetActive(kMenuScene);
  if (HUDController* hud = HUDController::instance()) hud->Hide();
  if (MainMenu* menu = MainMenu::Instance()) menu->ShowMenus();
}
