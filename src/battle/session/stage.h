// The waves of one battle. Enemies come by the clock alone; waves are defeated by the count of kills alone.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "battle/enemies/enemy_params.h"
#include "battle/session/listeners.h"
#include "battle/session/wave_part.h"
#include "engine/core/ref.h"
#include "foundation/csv/sheet.h"

namespace Game {

class Session;

class Stage final : public Tracked {
 public:
  // Null, with an error, for an absent or empty sheet, and for one that names an enemy which has no row in
  // the values table or whose children have children. `session` is the clock.
  static std::unique_ptr<Stage> Create(int stageNumber, const CSV::Sheet* data, const Game::Session& session,
                                       const Game::SpawnLine& spawnLine);

  // Refills the list with the enemies that are due now; false when there are none.
  bool FetchSpawnables(std::vector<Spawnable>& spawnables);
  // True when the kills completed a wave, or all waves were complete already.
  bool RegisterKills(int count);
  void RegisterBossKill(Enemy& boss);

  // Listeners hear of each event in the order they were added.
  void AddListener(IStageListener& listener) { listeners_.emplace_back(&listener); }
  void RemoveListener(const IStageListener& listener);

  bool IsEmpty() const { return WaitingWaveParts.empty(); }
  int TotalRemainingEnemies() const { return std::max(0, TotalEnemyCount - TotalKills); }
  float TimeSinceStageCreation() const;

  std::deque<WavePart> WaitingWaveParts;
  std::vector<WavePart> ActiveWaveParts;
  Ref<const Game::Session> Session;
  // The counts include the children that spawn on a death.
  EnemyCounts EnemyTypeCount;
  int WaveCount = 0;
  std::vector<int> EnemyCountByWave;
  int TotalEnemyCount = 0;
  int TotalKills = 0;
  int KillsCurrentWave = 0;
  Game::SpawnLine SpawnLine;
  int SpawningWaveIndex = 0;  // for the scripted engine; the live battle leaves it at 0
  int UndefeatedWaveIndex = 0;
  int StageNumber = 0;

 private:
  bool CountEnemyTypes();
  void NumberWaves();
  void StartDueParts(float time);
  void CompleteWave();
  void CompleteEmptyWaves();

  template <class F>
  void Notify(F call);

  float creationTime_ = 0;
  std::vector<Ref<IStageListener>> listeners_;
};

}  // namespace Game
