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

class BattleTest : public WorldTest {
 protected:
  // A stage that leaves the lane to the test: its only enemy comes after an hour.
  static constexpr std::string_view kQuietStage = "1,3600,1,Enemy.Walker,1,0,,\n";

  BattleTest();

  // Starts stage 0 on these rows, in the columns WaveNumber, StartTime, Duration, Name, Count, Seed,
  // HealthMultiplier, DamageMultiplier. Sheets are read once, so later battles of a test have the same rows.
  bool TryStartBattle(std::string_view rows);
  void StartBattle(std::string_view rows = kQuietStage) { ASSERT_TRUE(TryStartBattle(rows)); }
  // The same with the wall's weapons taken away.
  void StartUnarmedBattle(std::string_view rows = kQuietStage);

  // An enemy from outside the stage's schedule, such as "Enemy.Walker". Its death counts as a kill.
  Enemy& Spawn(std::string_view type, Vec3 position);
  // One that stands still and has no resistances.
  Enemy& SpawnDummy(Vec3 position, float health = 1e6f);
  // Past resistance, immunity and dodging.
  static void Kill(Enemy& enemy);

  static GameSession& battle() { return *GameSessionManager::Instance().currentSessions.at(0); }
  static Game::Stage& stage() { return *battle().Stage(); }
  static Game::NewPlayer::Player& wall() { return battle().Player(); }
  static PlayerWeapons& weapons() { return *wall().PlayerWeapons; }
  static EnemyManager& enemies() { return EnemyManager::Instance(); }
};
