/*
 * Checks how the enemy manager chooses among enemies: the closest, a random one, the next for
 * lightning, the middle of a crowd, and all in an area. The tests place enemies at chosen
 * distances from one origin, so that each query has a single right answer.
 */
#include "battle/battle_test.h"

using testing::ElementsAre;

namespace {

constexpr Vec3 kOrigin{0, 0.5f, 0};

class EnemyQueryTest : public BattleTest {
 protected:
  void SetUp() override { StartUnarmedBattle("1,3600,1,Enemy.Walker,99,0,,\n"); }

  Enemy* At(float x, float z) { return &SpawnDummy({x, 0.5f, z}); }
};

TEST_F(EnemyQueryTest, TheClosestObeysStrictBoundsAndFilters) {
  EXPECT_EQ(enemies().GetDistanceToClosestEnemy(kOrigin, 0, false), 10000);
  // Seen from the origin the flyer is at 2, first and twin are both at 5, and the boss is at 8.
  // Bounds are strict on either side: from 2 to 5 nobody is found, and a radius of 8 leaves out
  // the boss. Of the two at equal distance the earlier one wins.
  Enemy* first = At(3, -4);
  Enemy* twin = At(-3, -4);
  Enemy* flyer = &Spawn("Enemy.Drone", {0, 0.5f, -2});
  Enemy* boss = &Spawn("Enemy.Walker_Elite", {0, 0.5f, -8});
  const std::vector<Ref<Enemy>> ignored{flyer, first};

  EXPECT_EQ(enemies().FindClosestEnemyInRange(kOrigin, 9, 0.0f, false), flyer);
  EXPECT_EQ(enemies().FindClosestEnemyInRange(kOrigin, 9, 0.0f, true), first);
  EXPECT_EQ(enemies().FindClosestEnemyInRange(kOrigin, 5, 2.0f, false), nullptr);
  EXPECT_EQ(enemies().FindClosestEnemyInRange(kOrigin, 9, ignored, false), twin);
  EXPECT_EQ(enemies().FindRandomEnemyInRange(kOrigin, 8, ignored, false), twin);
  EXPECT_EQ(enemies().GetDistanceToClosestEnemy(kOrigin, 5, false), 8);
  EXPECT_EQ(enemies().GetNumEnemiesInArea(kOrigin, 8), 3);
  EXPECT_THAT(enemies().FindPositionsForClosestEnemiesInRange(kOrigin, 9, 2),
              ElementsAre(flyer->position(), first->position()));
  EXPECT_THAT(enemies().GetAllBosses(kOrigin), ElementsAre(boss));
}

TEST_F(EnemyQueryTest, LightningKeepsAwayFromThoseItHasHit) {
  const std::vector<Ref<Enemy>> hit{At(0, -4)};
  Enemy* neighbour = At(1, -4);
  Enemy* distant = At(0, -9);
  EXPECT_EQ(enemies().FindTeslaCoilTarget(kOrigin, 4, {}), hit[0].get());
  // The neighbour is 1 unit from the enemy already hit and the distant one 5, so the farther one
  // is chosen. Once that is dead, the neighbour will do.
  EXPECT_EQ(enemies().FindTeslaCoilTarget(kOrigin, 4, hit), distant);
  Kill(*distant);
  EXPECT_EQ(enemies().FindTeslaCoilTarget(kOrigin, 4, hit), neighbour);
}

TEST_F(EnemyQueryTest, TheThickestCrowdWinsUnlessOneIsClose) {
  // The middle one of the three at the back has both others within 1.5, while each of those has
  // only the middle one. The enemy at 3 is alone.
  const std::vector<Ref<Enemy>> all{At(0, -3), At(0, -14), At(0, -15), At(0, -16)};
  const auto find = [](bool prioClose, EnemySpan ignored) {
    return enemies().FindEnemyWithMostCloseEnemies(kOrigin, 1.5f, 5, 30, prioClose, ignored, 0, false);
  };
  EXPECT_EQ(find(false, {}), all[2].get());
  EXPECT_EQ(find(true, {}), all[0].get());
  EXPECT_EQ(find(true, std::span(all).first(1)), all[2].get());
  // Ignoring everyone still yields an enemy, here the nearest.
  EXPECT_EQ(find(false, all), all[0].get());
}

TEST_F(EnemyQueryTest, AnAreaActionSurvivesDeathsAndBirthsAroundIt) {
  Enemy* a = At(0, -1);
  Enemy* b = &Spawn("Enemy.Splitter", {0, 0.5f, -2});
  Enemy* c = At(0, -3);
  Enemy* d = At(0, -4);
  std::vector<Enemy*> visited;
  // The visits go from the latest spawned to the earliest. The death of b before its turn leaves
  // it out, c dies during its own visit without costing a its turn, and nothing born on the way is
  // visited.
  enemies().DoActionForAllEnemiesInArea(kOrigin, 10, [&](Enemy& enemy) {
    visited.push_back(&enemy);
    if (&enemy == d) Kill(*b);
    if (&enemy == c) Kill(*c);
  });
  EXPECT_THAT(visited, ElementsAre(d, c, a));
}

}  // namespace
