// The way into a battle and the clock that drives it. When the battle has stopped, the menus come back.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/session/game_session.h"
#include "engine/core.h"
#include "foundation/assets/buckets.h"
#include "script/balance/balance_table_spec.h"

class GameSessionManager final : public Component {
 public:
  static constexpr const char* WeaponProgressionPath = "WeaponProgression.csv";
  static constexpr const char* EnemyPrefabBucketPath = "Buckets/EnemyBucket";
  static constexpr const char* AttackPrefabBucketPath = "Buckets/AttackBucket";
  static constexpr const char* BlobShadowMaterialPath = "Materials/BlobShadow";

  // What the scripted engine loads, and the columns of its balance tables.
  static constexpr std::array ZamberFiles{
      "Behaviour/Enemies/Enemies.zamber",   "Behaviour/Enemies/Attacks.zamber",
      "Behaviour/Player/Attacks.zamber",    "Behaviour/Player/Weapons.zamber",
      "Behaviour/Player/Explosions.zamber", "Behaviour/Player/Lingering.zamber"};
  static constexpr std::array BalanceSourceCsvs{"Balance/Enemy.Values.csv"};
  static constexpr std::array BalanceModifierCsvs{"Balance/Weapon.Modifiers.csv"};
  static Game::Balance::Config MakeBalanceCSVConfig();

  static GameSessionManager& Instance();
  static void InitInstance();

  // `number` counts from 0. When the battle cannot start, the menus are back and the result is false.
  bool StartSession(int number, float gameSpeed);
  // Needs a running session.
  void SetActiveSessionPaused(bool paused) { currentSessions.at(0)->SetPaused(paused); }
  // For a scene view; the game never draws these.
  void DrawDebugShapes();

  // A stopped session stays until the next fixed step.
  std::vector<std::unique_ptr<GameSession>> currentSessions;
  std::shared_ptr<IDebugRenderer> debugRenderer;
  Asset<Ostrel::Utils::PrefabBucket> enemyPrefabs;
  Asset<Ostrel::Utils::PrefabBucket> attackPrefabs;
  float GameSpeeed = 1;

 protected:
  void OnCreate() override;
  void OnFixedStep() override;

 private:
  static MapScene* FindLoadedMapScene();
  static void ActivateMapScene();
  static void DeactivateMapScene();
};
