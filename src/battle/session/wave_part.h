// One row of a stage sheet: a number of enemies of one type, spread over a stretch of the battle's time.
#pragma once

#include <compare>
#include <string>

#include "battle/session/spawn_line.h"

namespace Game {

// An enemy that is due.
struct Spawnable {
  int waveIndex = 0;
  std::string enemyName;
  Vec3 position;
};

struct WavePart {
  WavePart(int waveId, float startTime, float duration, std::string enemyType, int enemyCount, int seed);

  int RemainingCount() const { return EnemyCount - SpawnedCount; }
  // A time that is not a number counts as past, so that no part can hold the battle up.
  bool HasStarted(float time) const { return !(StartTime > time); }
  bool HasEnded(float time) const { return !(time <= StartTime + Duration); }
  int DueCount(float time) const;
  // Anywhere along the line.
  Spawnable NextEnemy(const SpawnLine& spawnLine);
  // By start time, then by duration.
  std::weak_ordering CompareTo(const WavePart& other) const;

  float StartTime;
  float Duration;
  std::string EnemyName;
  int EnemyCount;
  int SpawnedOnDeathEnemyCount = 0;
  int Seed;
  int SpawnedCount = 0;
  int WaveID;
  int Index = 0;  // of its wave, from 0
};

}  // namespace Game
