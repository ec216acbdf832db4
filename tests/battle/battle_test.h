// The fixture of the battle's tests: a real battle on the real map, without the menus or the heads-up
// display.
#pragma once

#include <string>
#include <string_view>

#include "battle/enemies/enemy_manager.h"
#include "battle/session/game_session_manager.h"
#include "battle/wall/player.h"
#include "battle/weapons/player_weapons.h"
#include "support/world_test.h"

// The running battle, as any fixture may reach into it.
struct BattleAccess {
  static constexpr std::string_view kFirstStagePath = "Balance/Stages/Stage-001.csv";

  static std::string StageSheet(std::string_view rows) {
    return fmt::format("WaveNumber,StartTime,Duration,Name,Count,Seed,HealthMultiplier,DamageMultiplier\n{}",
                       rows);
  }

  // An enemy from outside the stage's schedule, such as "Enemy.Walker". Its death counts as a kill.
  static Enemy& Spawn(std::string_view type, Vec3 position);
  // One that stands still and has no resistances.
  static Enemy& SpawnDummy(Vec3 position, float health = 1e6f);
  // Past resistance, immunity and dodging.
  static void Kill(Enemy& enemy);

  static GameSession& battle() { return *GameSessionManager::Instance().currentSessions.at(0); }
  static Game::Stage& stage() { return *battle().Stage(); }
  static Game::NewPlayer::Player& wall() { return battle().Player(); }
  static PlayerWeapons& weapons() { return *wall().PlayerWeapons; }
  static EnemyManager& enemies() { return EnemyManager::Instance(); }
};

class BattleTest : public WorldTest, protected BattleAccess {
 protected:
  // A stage that leaves the lane to the test: its only enemy comes after an hour.
  static constexpr std::string_view kQuietStage = "1,3600,1,Enemy.Walker,1,0,,\n";

  BattleTest();

  // Starts stage 0 on these rows. Sheets are read once, so later battles of a test have the same.
  bool TryStartBattle(std::string_view rows);
  void StartBattle(std::string_view rows = kQuietStage) { ASSERT_TRUE(TryStartBattle(rows)); }
  // The same with the wall's weapons taken away.
  void StartUnarmedBattle(std::string_view rows = kQuietStage);
};
