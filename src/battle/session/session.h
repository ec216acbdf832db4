// The model of one battle: it keeps the clock, spawns what is due, and turns enemy events into their effects.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/session/listeners.h"
#include "battle/session/session_params.h"
#include "battle/session/stage.h"

namespace Game {

class Session final : public Tracked, public IEnemyListener {
 public:
  // False, with an error, when the stage cannot be played; nothing of the battle then exists.
  bool Begin(const SessionParams& sessionData);
  // One fixed step.
  void Update();
  // Destroys the enemies, the wall and everything in flight.
  void End();

  // Listeners hear of each event newest first.
  void AddListener(ISessionListener& listener) { listeners_.emplace_back(&listener); }
  void RemoveListener(const ISessionListener& listener);

  // Null unless the battle is running.
  Game::Stage* Stage() const { return stage_.get(); }
  NewPlayer::Player& Player() const;
  int WaveCount() const { return stage_ ? stage_->WaveCount : 0; }
  int WaveIndex() const { return stage_ ? stage_->SpawningWaveIndex : 0; }
  int StageNumber() const { return sessionParams_.StageNumber; }
  bool IsOnLastWave() const { return stage_ && WaveIndex() + 1 >= WaveCount(); }

  void OnEnemySpawned(Enemy& enemy);
  void OnEnemyDied(Enemy& enemy) override;
  void OnEnemyAttack(Enemy* enemy, int damage) override;
  void OnEnemyDodgedAttack(Enemy& enemy) override;
  void OnEnemyTakeDamage(Enemy& enemy, int damage, bool isCrit) override;
  void OnEnemyRestoredHealth(Enemy& enemy, int health) override;

  float ElapsedSeconds = 0;

 private:
  void Spawn(std::string_view name, int waveIndex, Vec3 position, int damageMultiplier, int healthMultiplier);
  void SpawnChildrenOf(const Enemy& enemy);

  template <class F>
  void Notify(F call);

  SessionParams sessionParams_;
  std::unique_ptr<Game::Stage> stage_;
  int healthMultiplier_ = 0;
  int damageMultiplier_ = 0;
  std::vector<Spawnable> spawnables_;
  std::vector<Ref<ISessionListener>> listeners_;
};

}  // namespace Game
