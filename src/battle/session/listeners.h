// How the events of a battle reach their observers. Listeners are held by Ref, so each must also be Tracked.
#pragma once

class Enemy;

class IEnemyListener {
 public:
  virtual ~IEnemyListener() = default;

  virtual void OnEnemyDied(Enemy& enemy) = 0;
  // `enemy` is null for a shot that outlived the one who fired it.
  virtual void OnEnemyAttack(Enemy* enemy, int damage) = 0;
  virtual void OnEnemyDodgedAttack(Enemy& enemy) = 0;
  virtual void OnEnemyTakeDamage(Enemy& enemy, int damage, bool isCrit) = 0;
  virtual void OnEnemyRestoredHealth(Enemy& enemy, int health) = 0;
};

namespace Game {

class Stage;

namespace NewPlayer {

class Player;

class IPlayerListener {
 public:
  virtual ~IPlayerListener() = default;

  virtual void OnPlayerHealthChanged(int newHealth) = 0;
  virtual void OnPlayerDeath() = 0;
  virtual void OnPlayerWeaponChanged() {}
};

}  // namespace NewPlayer

class ISessionListener {
 public:
  virtual ~ISessionListener() = default;

  virtual void OnSessionBegun(NewPlayer::Player& player, Stage& stage) = 0;
  virtual void OnSessionEnded() = 0;
};

class IStageListener {
 public:
  virtual ~IStageListener() = default;

  // For every wave but the last; `waveIndex` is the number of waves defeated so far.
  virtual void OnWaveDefeated(int waveIndex) = 0;
  virtual void OnWaveProgress(float /*progress*/) {}
  virtual void OnAllWavesDefeated() = 0;
  // Comes before the kill is counted.
  virtual void OnBossWasKilled(Enemy& /*boss*/) {}
};

}  // namespace Game
