/*
 * Works out how many enemies of a part are due at a given time, hands them out one by one, and
 * orders parts by time.
 */
#include "battle/session/wave_part.h"

#include "engine/core/random.h"
#include "foundation/text/rounding.h"

namespace Game {
namespace {

std::weak_ordering CompareTimes(float a, float b) {
  // A time that is not a number sorts before every number, and two such times are equal, so the
  // order stays consistent.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(b) <=> std::isnan(a);
  return std::weak_order(a, b);
}

}  // namespace

WavePart::WavePart(int waveId, float startTime, float duration, std::string enemyType, int enemyCount,
                   int seed)
    : StartTime(startTime),
      Duration(duration),
      EnemyName(std::move(enemyType)),
      EnemyCount(enemyCount),
      Seed(seed),
      WaveID(waveId) {}

int WavePart::DueCount(float time) const {
  if (HasEnded(time)) return RemainingCount();
  if (Duration <= 0) return 0;
  // Rounding up makes the first enemy due just after the start: with 10 enemies over 5 seconds,
  // 1.2 seconds in gives 2.4, so 3, less those already spawned.
  const int target = CeilToInt(Clamp01((time - StartTime) / Duration) * static_cast<float>(EnemyCount));
  return std::clamp(target - SpawnedCount, 0, RemainingCount());
}

Spawnable WavePart::NextEnemy(const SpawnLine& spawnLine) {
  ++SpawnedCount;
  return {Index, EnemyName, spawnLine.NewPosition(Random::Value())};
}

std::weak_ordering WavePart::CompareTo(const WavePart& other) const {
  const std::weak_ordering byStart = CompareTimes(StartTime, other.StartTime);
  return byStart != 0 ? byStart : CompareTimes(Duration, other.Duration);
}

}  // namespace Game
