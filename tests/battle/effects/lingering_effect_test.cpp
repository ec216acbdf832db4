/*
 * Checks effects that linger on the field: how often they tick, how they drift, which enemies they
 * touch and what becomes of their graphics. Each test spawns gas clouds through the manager in a
 * battle without weapons, then runs the clock.
 */
#include "battle/battle_test.h"
#include "battle/effects/lingering_manager.h"

namespace {

class LingeringEffectTest : public BattleTest {
 protected:
  LingeringEffectTest() { StartUnarmedBattle(); }

  static LingeringEffect& Cloud(float duration) {
    return LingeringManager::instance().Spawn(LingeringEffectTypes::GAS_CLOUD, {0, 0.5f, -5}, 2, duration);
  }
};

// A case without an interval keeps the cloud's own. The interval of 0.001 is shorter than a step,
// yet a step ticks at most once: 10 ticks in 0.21 seconds, not 210.
TEST_F(LingeringEffectTest, TicksOnItsIntervalAndNotInTheStepThatEndsIt) {
  struct Case {
    float duration;
    std::optional<float> interval;
    int ticks;
  };
  // Each use gets the object of the one before, and must begin afresh.
  for (const auto& [duration, interval, expected] : {Case{0, {}, 0}, {0.21f, 0.001f, 10}, {3, {}, 5}}) {
    int ticks = 0;
    int ends = 0;
    LingeringEffect& cloud = Cloud(duration);
    if (interval) cloud.tickInterval = *interval;
    cloud.onTick.Subscribe([&] { ++ticks; });
    cloud.onDespawn.Subscribe([&] { ++ends; });
    RunSeconds(duration + 0.1f);
    EXPECT_EQ(ticks, expected) << duration;
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(LingeringEffectTest, DriftsOnlyAlongADirectionThatIsLongEnough) {
  LingeringEffect& cloud = Cloud(9);
  cloud.moveSpeed = 2;
  cloud.moveDirection = {0.3f, 0, 0};
  RunSeconds(1);
  EXPECT_EQ(cloud.position().x, 0);

  // The direction is not normalised: speed 2 along a vector of length 0.5 covers 1 unit in a
  // second, while the length of 0.3 above did not move the cloud at all.
  cloud.moveDirection = {0.5f, 0, 0};
  RunSeconds(1);
  EXPECT_NEAR(cloud.position().x, 1, 0.03f);
  EXPECT_THAT(cloud.object().forward(), IsNear(kRight));
}

TEST_F(LingeringEffectTest, ReportsEnemiesOnlyThroughAShapeWhichScalesWithIt) {
  Enemy& inside = SpawnDummy({1.9f, 0.5f, -5});
  SpawnDummy({-3.5f, 0.5f, -5});
  std::vector<Enemy*> contacts;
  LingeringEffect& cloud = Cloud(9);
  cloud.onCollision.Subscribe([&](LingeringEffect&, Enemy& enemy) { contacts.push_back(&enemy); });
  RunSeconds(0.1f);
  EXPECT_TRUE(contacts.empty());

  // A radius of 1 on a cloud of scale 2 reaches 2 units, which takes in the enemy at 1.9 but not
  // the one at 3.5.
  cloud.EnableShpereCollider(1);
  RunSeconds(0.5f);
  EXPECT_THAT(contacts, testing::ElementsAre(&inside));
}

TEST_F(LingeringEffectTest, GraphicsHideInPlaceAndSurviveAReset) {
  LingeringEffect& cloud = Cloud(9);
  const Ref<LingeringGraphicController> graphics = cloud.graphicController;
  RunSeconds(1);
  cloud.Destroy();
  Cloud(9).onDespawn.Subscribe([] { ADD_FAILURE() << "a reset calls nobody back"; });
  LingeringManager::instance().ResetAllLingerings();

  RunSeconds(1);
  EXPECT_EQ(graphics->animator->stateName(), "Hide");
  EXPECT_THAT(graphics->object().worldScale(), IsNear(Vec3(2)));
  // After this second the graphics are free again, and the next cloud gets the same ones, back in
  // their first state.
  RunSeconds(1);
  EXPECT_EQ(Cloud(9).graphicController, graphics.get());
  EXPECT_EQ(graphics->animator->stateName(), "Appear");
}

}  // namespace
