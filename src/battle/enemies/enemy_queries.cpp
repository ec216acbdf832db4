// The enemy manager's answers to where its enemies are.
#include <limits>

#include "battle/enemies/enemy_manager.h"

namespace {

// Its square is infinite too, so the upper bound in ForEachIn turns away no enemy at a finite
// distance.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// GetDistanceToClosestEnemy looks no farther than this; an enemy beyond it counts as none, and the
// answer is then kNoEnemyDistance.
constexpr float kSearchLimit = 1000;
constexpr float kNoEnemyDistance = 10000;

// A lightning chain's dislike of an enemy next to one that it has hit: from the first figure at no distance
// down by the second at a whole jump.
constexpr float kChainPenalty = 15;
constexpr float kChainPenaltyFalloff = 10;

// Which living enemies a query considers.
struct Area {
  Vec3 origin;
  float range = kUnbounded;
  // Leaving this out differs from 0: without it an enemy exactly at the origin is considered,
  // while 0 excludes it because the bound is strict.
  std::optional<float> minRange;
  EnemySpan ignoreList;
  bool ignoreFlying = false;
};

// Starts with no enemy and an infinite value, so the first finite value is taken. Later ones must
// be strictly less, which gives ties to the enemy visited first.
struct EnemySorter {
  Enemy* enemy = nullptr;
  float sortValue = kUnbounded;

  void KeepIfLess(Enemy& other, float value) {
    if (value < sortValue) *this = {&other, value};
  }
};

// Calls `visit` with each enemy of the area and its squared distance from the origin, in the order of the
// list.
template <class F>
void ForEachIn(EnemySpan enemies, const Area& area, F&& visit) {
  const float below = area.range * area.range;
  // A squared distance is never negative, so -1 lets even a distance of 0 through.
  const float above = area.minRange ? *area.minRange * *area.minRange : -1;
  // `visit` must not add or remove enemies in the list behind the span, since that could
  // invalidate the storage being walked.
  for (Enemy* enemy : enemies) {
    if (!enemy || !enemy->isAlive() || (area.ignoreFlying && enemy->isFlying())) continue;
    const float squared = SqrLength(enemy->position() - area.origin);
    if (squared <= above || squared >= below) continue;
    // The search through the ignore list comes last, so it is made only for enemies that have
    // passed the other tests.
    if (std::ranges::find(area.ignoreList, enemy, &Ref<Enemy>::get) == area.ignoreList.end())
      visit(*enemy, squared);
  }
}

// Squared distances have the same order as the distances, so no root is needed.
Enemy* ClosestIn(EnemySpan enemies, const Area& area) {
  EnemySorter closest;
  ForEachIn(enemies, area, [&](Enemy& enemy, float squared) { closest.KeepIfLess(enemy, squared); });
  return closest.enemy;
}

std::vector<Ref<Enemy>> AllIn(EnemySpan enemies, const Area& area) {
  std::vector<Ref<Enemy>> found;
  ForEachIn(enemies, area, [&](Enemy& enemy, float) { found.emplace_back(enemy); });
  return found;
}

std::vector<Ref<Enemy>> NearestFirst(EnemySpan enemies, const Area& area, bool bossesOnly) {
  std::vector<EnemySorter> sorted;
  ForEachIn(enemies, area, [&](Enemy& enemy, float squared) {
    if (enemy.isBoss || !bossesOnly) sorted.push_back({&enemy, squared});
  });
  // The stable sort keeps enemies at equal distance in the order of the list.
  std::ranges::stable_sort(sorted, {}, &EnemySorter::sortValue);
  const auto found = sorted | std::views::transform(&EnemySorter::enemy);
  return {found.begin(), found.end()};
}

// The enemies' positions in their order along the lane, so that a count looks only at its own stretch of it.
class CrowdCounter {
 public:
  explicit CrowdCounter(EnemySpan enemies) {
    positions_.reserve(enemies.size());
    // The empty area takes in every living enemy, flying ones included. The positions are a
    // snapshot, so a counter is good only until enemies move, spawn or die.
    ForEachIn(enemies, {}, [&](const Enemy& enemy, float) { positions_.push_back(enemy.position()); });
    std::ranges::sort(positions_, {}, AlongLane);
  }

  // Two binary searches cut out the stretch that can matter: for a center at z = 10 and a radius
  // of 3, only positions with z from 7 to 13 are measured. An enemy counted around its own
  // position includes itself when the radius is not 0.
  int CountAround(Vec3 center, float radius) const {
    // The radius is squared in the distance test, which drops its sign; taking its absolute value
    // here keeps the stretch in step with that test.
    const auto first = std::ranges::lower_bound(positions_, center.z - std::abs(radius), {}, AlongLane);
    const auto last = std::ranges::upper_bound(positions_, center.z + std::abs(radius), {}, AlongLane);
    int count = 0;
    for (auto position = first; position < last; ++position)
      count += SqrLength(*position - center) < radius * radius;
    return count;
  }

 private:
  static float AlongLane(const Vec3& position) { return position.z; }

  std::vector<Vec3> positions_;
};

}  // namespace

Enemy* EnemyManager::FindClosestEnemyInRange(Vec3 origin, float range, float minRange,
                                             bool ignoreFlying) const {
  return ClosestIn(enemyList_, {origin, range, minRange, {}, ignoreFlying});
}

Enemy* EnemyManager::FindClosestEnemyInRange(Vec3 origin, float range, EnemySpan ignoreList,
                                             bool ignoreFlying) const {
  return ClosestIn(enemyList_, {origin, range, std::nullopt, ignoreList, ignoreFlying});
}

// The lowest score wins: the error in distance plus a penalty for each previous target that is too
// near. With a `targetDistance` of 4, an enemy 5 away and 2 from a previous target scores 1 + (15
// - 10 * 2 / 4) = 11, and loses to one 10 away with no such neighbour, which scores 6. No range
// limits the search, so null means that no living enemy is left outside `prevTargets`.
Enemy* EnemyManager::FindTeslaCoilTarget(Vec3 origin, float targetDistance, EnemySpan prevTargets) const {
  EnemySorter best;
  ForEachIn(enemyList_, {.origin = origin, .ignoreList = prevTargets}, [&](Enemy& enemy, float squared) {
    float score = std::abs(std::sqrt(squared) - targetDistance);
    for (const Enemy* previous : prevTargets) {
      // A previous target that is gone counts as infinitely far and adds no penalty. A
      // `targetDistance` of 0 never reaches the division below, as no gap is less than 0.
      const float gap = previous ? Distance(enemy.position(), previous->position()) : kUnbounded;
      if (gap < targetDistance) score += kChainPenalty - kChainPenaltyFalloff * gap / targetDistance;
    }
    best.KeepIfLess(enemy, score);
  });
  return best.enemy;
}

std::vector<Ref<Enemy>> EnemyManager::FindClosestEnemiesInRange(Vec3 origin, float range,
                                                                int numberOfEnemies) const {
  std::vector<Ref<Enemy>> closest = NearestFirst(enemyList_, {origin, range}, false);
  // A negative number is raised to 0 before it becomes unsigned; otherwise -1 would turn into a
  // huge count and return everything.
  closest.resize(std::min<std::size_t>(closest.size(), std::max(numberOfEnemies, 0)));
  return closest;
}

std::vector<Vec3> EnemyManager::FindPositionsForClosestEnemiesInRange(Vec3 origin, float range,
                                                                      int numberOfEnemies) const {
  std::vector<Vec3> positions;
  for (const Enemy* enemy : FindClosestEnemiesInRange(origin, range, numberOfEnemies)) {
    positions.push_back(enemy->position());
  }
  return positions;
}

std::vector<Ref<Enemy>> EnemyManager::GetAllBosses(Vec3 origin) const {
  return NearestFirst(enemyList_, {origin}, true);
}

Enemy* EnemyManager::FindRandomEnemyInRange(Vec3 origin, float range, EnemySpan ignoreList,
                                            bool ignoreFlying) const {
  const auto candidates = AllIn(enemyList_, {origin, range, std::nullopt, ignoreList, ignoreFlying});
  if (candidates.empty()) return nullptr;
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

int EnemyManager::GetNumEnemiesInArea(Vec3 origin, float radius) const {
  int count = 0;
  ForEachIn(enemyList_, {origin, radius}, [&](const Enemy&, float) { ++count; });
  return count;
}

float EnemyManager::GetDistanceToClosestEnemy(Vec3 origin, float minRange, bool ignoreFlying) const {
  const Enemy* closest = FindClosestEnemyInRange(origin, kSearchLimit, minRange, ignoreFlying);
  return closest ? Distance(origin, closest->position()) : kNoEnemyDistance;
}

Enemy* EnemyManager::FindEnemyWithMostCloseEnemies(Vec3 origin, float areaCheckSize, float closeRange,
                                                   float maxRange, bool prioCloseRange, EnemySpan ignoreList,
                                                   float minRange, bool ignoreFlying) const {
  // Crowds are counted among all living enemies, even ignored, flying or out-of-range ones; the
  // filters limit only who can be chosen.
  const CrowdCounter crowds(enemyList_);
  const auto mostCrowdedWithin = [&](float range) {
    EnemySorter best;
    ForEachIn(enemyList_, {origin, range, minRange, ignoreList, ignoreFlying}, [&](Enemy& enemy, float) {
      // Negated because the sorter keeps the least value: a crowd of 5 gives -5 and beats a crowd
      // of 2 at -2.
      best.KeepIfLess(enemy, -static_cast<float>(crowds.CountAround(enemy.position(), areaCheckSize)));
    });
    return best.enemy;
  };

  // With `prioCloseRange`, any candidate in close range beats a denser crowd farther out. The
  // whole range is tried only when the first pass finds nobody.
  Enemy* found = prioCloseRange ? mostCrowdedWithin(std::min(closeRange, maxRange)) : nullptr;
  if (!found) found = mostCrowdedWithin(maxRange);
  // The last resort leaves out `ignoreList`, so null means that no living enemy meets the range
  // and flying limits.
  return found ? found : FindClosestEnemyInRange(origin, maxRange, minRange, ignoreFlying);
}

void EnemyManager::DoActionForAllEnemiesInArea(Vec3 position, float radius,
                                               const std::function<void(Enemy&)>& action) const {
  // Gathered first: every death that the action causes shortens the manager's list.
  const std::vector<Ref<Enemy>> inside = AllIn(enemyList_, {position, radius});
  for (Enemy* enemy : inside | std::views::reverse) {
    // Tested again for each enemy, because the action on an earlier one may have killed it since
    // the gathering.
    if (enemy && enemy->isAlive()) action(*enemy);
  }
}
