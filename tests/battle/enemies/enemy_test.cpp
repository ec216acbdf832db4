/*
 * Checks a single enemy through its walk to the wall, its attacks, sideways movement, sprint,
 * defences, healing and death. The tests spawn an enemy, often with values of their own, run
 * frames and compare the wall's health or the enemy's state. The wall has no weapons, so damage to
 * an enemy comes from the test itself.
 */
#include "battle/battle_test.h"
#include "battle/enemies/modifiers.h"

using enum DamageTypes;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr Vec3 kAtWall{0, 0.5f, -1.5f};
constexpr Vec3 kMidLane{0, 0.5f, -10};

class EnemyTest : public BattleTest {
 protected:
  void SetUp() override { StartUnarmedBattle("1,3600,1,Enemy.Walker,9,0,,\n"); }

  // The times from now at which the wall loses health.
  std::vector<float> HitTimes(float seconds) {
    std::vector<float> times;
    // Runs one frame at a time and compares the health around it, so two hits in the same frame
    // count as one. The time is computed from the frame number, which keeps rounding errors from
    // adding up.
    for (int frame = 1; static_cast<float>(frame) * kFrame < seconds; ++frame) {
      const int before = wall().Health;
      RunFrames();
      if (wall().Health < before) times.push_back(static_cast<float>(frame) * kFrame);
    }
    return times;
  }

  Enemy& Brawler(int burst) {
    Enemy& enemy = SpawnDummy(kAtWall);
    enemy.EnemyValues = {.Health = 100, .Damage = 7, .Burst = burst, .Cooldown = 2, .Range = 1};
    enemy.Setup(0, kAtWall, enemies().PlayerWallLine, &enemies(), 50, 0);
    return enemy;
  }
};

// Pointwise also compares the lengths, so a missing or additional hit fails even when the other
// times fit.
auto AreAbout(std::vector<float> times) { return Pointwise(FloatNear(0.07f), times); }

TEST_F(EnemyTest, WalksUpToItsRangeAndStops) {
  Enemy& gunner = Spawn("Enemy.Gunner", kMidLane);
  RunSeconds(1);
  EXPECT_NEAR(gunner.position().z, kMidLane.z + gunner.EnemyValues.Speed, 0.03f);
  ASSERT_TRUE(RunUntil([&] { return gunner.inRange(); }));
  RunSeconds(1);
  // The distance as a multiple of the range: the gunner must stop between 0.99 and 1.11 ranges
  // from the wall.
  const float reach = enemies().PlayerWallLine.DistanceTo(gunner.position()) / gunner.EnemyValues.Range;
  EXPECT_NEAR(reach, 1.05f, 0.06f);

  gunner.ApplyModifier(KnockbackModifier(0.2f, -kForward, 10));
  RunSeconds(0.2f);
  EXPECT_FALSE(gunner.inRange());
  EXPECT_TRUE(RunUntil([&] { return gunner.inRange(); }));
}

TEST_F(EnemyTest, StrikesEarlyThenOnItsCooldown) {
  Brawler(0);
  EXPECT_THAT(HitTimes(5), AreAbout({0.2f, 2.2f, 4.2f}));
  // Setup's 50 raises the damage of 7 by half to 10.5, which costs the wall 10 a hit.
  EXPECT_EQ(wall().Health, 3000 - 3 * 10);
}

TEST_F(EnemyTest, ABurstRestartsTheCooldownAtItsLastShot) {
  Brawler(3);
  // Shots of a burst are 0.25 apart. The cooldown of 2 runs from the last one at 0.95 to 2.95, and
  // the next burst's first shot follows 0.25 later, at 3.2.
  EXPECT_THAT(HitTimes(3.3f), AreAbout({0.45f, 0.7f, 0.95f, 3.2f}));
}

TEST_F(EnemyTest, LosesTheAttacksThatFallDueWhileItIsFrozen) {
  Brawler(0).ApplyModifier(FreezeModifier(1));
  // The strike due at 0.2 falls within the second of freezing and is dropped, not made up for at
  // the thaw; the next one keeps its time of 2.2.
  EXPECT_THAT(HitTimes(3), AreAbout({2.2f}));
}

TEST_F(EnemyTest, AShotOutlivesItsShooterAndReflectsOntoNothing) {
  const Ref<Enemy> grenadier = Spawn("Enemy.Grenadier", {0, 0.5f, -7});
  // Read now, because the reference is empty by the time the shot lands.
  const int damage = grenadier->EnemyValues.Damage;
  wall().reflectAttacks = 1;
  RunSeconds(0.6f);
  Kill(*grenadier);
  RunSeconds(0.3f);
  ASSERT_FALSE(grenadier);
  ASSERT_EQ(wall().Health, 3000);

  RunSeconds(3);
  EXPECT_EQ(wall().Health, 3000 - damage);
  // The reflection is used up even though no shooter is left to take it, and the wall still loses
  // the full damage.
  EXPECT_EQ(wall().reflectAttacks, 0);
}

TEST_F(EnemyTest, ZigZagsWithinTheLaneAndIsPushedBackIntoIt) {
  Enemy& phantom = Spawn("Enemy.Phantom", {0, 0.5f, -22});
  // Starts beyond the lane's side at -4.2 and has no speed, so only the push back into the lane
  // can move it.
  Enemy& stray = SpawnDummy({-7, 0.5f, -10});
  Bounds swept{phantom.position()};
  // Each turn heads for a point the zig-zag's distance ahead, which the first step of the turn has begun on.
  int turns = 0;
  Vec3 heading = phantom.zigZagTarget;
  const auto walk = [&] {
    swept.Encapsulate(phantom.position());
    if (phantom.zigZagTarget != heading) {
      heading = phantom.zigZagTarget;
      ++turns;
      EXPECT_NEAR(Distance(heading, phantom.position()), phantom.zigZagDistance, 0.1f);
    }
    return phantom.inRange();
  };
  ASSERT_NEAR(Distance(heading, phantom.position()), phantom.zigZagDistance, 1e-4f);
  ASSERT_TRUE(RunUntil(walk, 30));
  EXPECT_GE(turns, 2);
  EXPECT_NEAR(swept.min().x, -4.2f, 0.1f);
  EXPECT_NEAR(swept.max().x, 4.2f, 0.1f);
  EXPECT_NEAR(stray.position().x, -4.2f, 0.11f);
}

TEST_F(EnemyTest, SprintsOnceAndOnlyNearTheWall) {
  Enemy& runner = SpawnDummy({});
  // A chance above 1 takes luck out of the test. The speed is zero, so the runner stays where it
  // is put.
  runner.EnemyValues = {.Health = 1, .sprintChance = 2};
  runner.Setup(0, {0, 0.5f, -20}, enemies().PlayerWallLine, &enemies(), 0, 0);
  const float delay = runner.SprintDelay();
  EXPECT_THAT(delay, testing::AllOf(testing::Ge(2), testing::Le(4)));
  const auto sprinting = [&] { return runner.HasModifier<SprintModifier>(); };
  // Five seconds outlast the longest possible delay of 4, so it is the distance that holds the
  // sprint back. The delay begins to run only once the runner is near the wall, as the next checks
  // show.
  EXPECT_FALSE(RunUntil(sprinting, 5));
  EXPECT_EQ(runner.SprintDelay(), delay);

  runner.object().SetPosition(kMidLane);
  EXPECT_FALSE(RunUntil(sprinting, delay - 0.05f));
  EXPECT_TRUE(RunUntil(sprinting, 0.1f));
  // Lets the sprint run out first, so that a modifier seen afterwards could only be a second
  // sprint.
  RunSeconds(5.1f);
  EXPECT_FALSE(RunUntil(sprinting, 5));
}

TEST_F(EnemyTest, AHitIsWeighedAgainstItsDefences) {
  Enemy& enemy = SpawnDummy(kMidLane, 10000);
  enemy.EnemyValues = {
      .BallisticResistance = 25, .CryoResistance = 50, .ToxicResistance = 150, .CryoImmune = true};
  EXPECT_EQ(enemy.TakeDamage(100, 1, TOXIC), 0);
  // This flag passes over the resistance of 150, which otherwise reduces the hit to 0 and no
  // lower. The last flag, used for CRYO below, passes over the immunity but leaves the resistance
  // of 50.
  EXPECT_EQ(enemy.TakeDamage(100, 1, TOXIC, false, true), 100);
  EXPECT_EQ(enemy.TakeDamage(100, 1, CRYO), 0);
  EXPECT_EQ(enemy.TakeDamage(100, 1, CRYO, false, false, true), 50);
  EXPECT_EQ(enemy.TakeDamage(0.5f, 1, ENERGY), 0);

  enemy.ApplyModifier(WeakenedModifier(1, 0.5f));
  // Weakness and resistance are added, not multiplied: 100 * (1 - 0.25 + 0.5) = 125.
  EXPECT_EQ(enemy.TakeDamage(100, 1, BALLISTIC), 125);
  EXPECT_EQ(enemy.TakeDamage(100, 1, REFLECT), 150);

  enemy.EnemyValues.dodgeChance = 2;
  EXPECT_EQ(enemy.TakeDamage(100, 1, REFLECT), 0);
  // The sum of all hits: 100 + 50 + 0.5 + 125 + 150. The hit of 0.5 returned 0 but still took its
  // half point.
  EXPECT_FLOAT_EQ(enemy.currentHealth, 10000 - 425.5f);
}

TEST_F(EnemyTest, HealsItselfOnceStandingStill) {
  Enemy& medic = SpawnDummy(kMidLane, 1000);
  medic.EnemyValues = {.Speed = 1, .selfHeal = 0.4f};
  medic.TakeDamage(550, 1, ENERGY);
  RunSeconds(3.9f);
  EXPECT_THAT(medic.position(), IsNear(kMidLane));
  RunSeconds(0.2f);
  // The hit left 450, and healing 0.4 of the full 1000 brings that to 850.
  EXPECT_NEAR(medic.currentHealth, 850, 26);

  // Leaves about 350, less than what set off the first healing, and still no second one begins.
  medic.TakeDamage(500, 1, ENERGY);
  EXPECT_FALSE(medic.HasModifier<SelfHealModifier>());
}

TEST_F(EnemyTest, DiesOnce) {
  Enemy& enemy = SpawnDummy(kMidLane, 10);
  // Returns the whole 50 although only 10 health was left. After that neither hits, healing nor
  // modifiers have an effect, and the kill is counted once.
  EXPECT_EQ(enemy.TakeDamage(50, 1, ENERGY), 50);
  EXPECT_EQ(enemy.TakeDamage(50, 1, ENERGY), 0);
  enemy.RestoredHealth(500);
  enemy.ApplyModifier(StunModifier(1));
  EXPECT_FALSE(enemy.isAlive() || enemy.HaveAnyDebuff());
  EXPECT_EQ(stage().TotalKills, 1);
}

}  // namespace
