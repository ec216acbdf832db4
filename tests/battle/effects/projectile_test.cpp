/*
 * Checks shots from spawn to despawn: straight and arcing flight, contacts, graphics that outlast
 * the shot, and the pool behind them. The tests spawn through the manager, subscribe to a shot's
 * events and run frames to move it. A destroyed shot is the next one handed out, and some tests
 * use this to show that nothing of the former flight remains.
 */
#include "battle/battle_test.h"
#include "battle/effects/projectile_manager.h"
#include "battle/effects/vfx_pool.h"

namespace {

using enum ProjectileTypes;
using testing::ElementsAre;

constexpr Vec3 kStart{0, 0.5f, 0};

class ProjectileTest : public BattleTest {
 protected:
  ProjectileTest() { StartUnarmedBattle(); }

  static ProjectileManager& manager() { return ProjectileManager::instance(); }
  static Projectile& Shoot(ProjectileTypes type = ROCKET) {
    return manager().SpawnWithDirection(type, kStart, -kForward, 10);
  }
  // A step takes two frames and lasts 0.02 seconds, so a shot at speed 10 moves 0.2 units in each.
  void RunSteps(int count) { RunFrames(2 * count); }
};

TEST_F(ProjectileTest, FliesByItsUnnormalisedDirectionUntilItsTimeIsUp) {
  // The length of the direction multiplies the speed: 2 * 5 gives 10 units in the one second of
  // life. Running for two seconds would also reveal a second despawn.
  Projectile& shot = manager().SpawnWithDirection(ROCKET, kStart, {2, 0, 0}, 5);
  shot.maxLifeTime = 1;
  std::vector<Vec3> ends;
  shot.onDespawn.Subscribe([&](Projectile& ended) {
    ends.push_back(ended.position());
    ended.Destroy();
  });
  RunSeconds(2);
  EXPECT_THAT(ends, ElementsAre(IsNear(Vec3(10, 0.5f, 0))));
}

// A shot has no way to face along nothing, so the pooled object keeps the way its last flight faced.
TEST_F(ProjectileTest, AShotWithoutADirectionStaysAndKeepsItsRotation) {
  Projectile& shot = Shoot();
  const Quat faced = shot.object().rotation();
  shot.Destroy();
  // Covers both ways to get no direction: a zero vector, and a target equal to the start.
  for (const bool atTarget : {false, true}) {
    Projectile& still = atTarget ? manager().SpawnWithTarget(ROCKET, kStart, kStart, 10)
                                 : manager().SpawnWithDirection(ROCKET, kStart, Vec3(0), 10);
    ASSERT_EQ(&still, &shot);
    RunSteps(1);
    EXPECT_EQ(still.position(), kStart);
    EXPECT_EQ(still.object().rotation(), faced);
    still.Destroy();
  }
}

TEST_F(ProjectileTest, ShellArcsToItsPointWithoutOvershootingAndEndsAStepLater) {
  // At speed 50 a step covers 1 unit, so the 10.5 units take ten and a half steps. The eleventh
  // must stop at the point instead of going half a unit past it, and the twelfth ends the shell.
  Projectile& shell = manager().SpawnWithTarget(MORTAR, kStart, {0, 0.5f, -10.5f}, 50);
  // Only this nested part of the graphics rises along the arc; the shell itself stays at its
  // height of 0.5.
  const SceneObject& body = shell.graphicController->object().child(0).child(0);
  RunSteps(5);
  EXPECT_GT(body.position().y, 3);
  EXPECT_EQ(shell.position().y, 0.5f);

  RunSteps(6);
  EXPECT_THAT(shell.position(), IsNear(Vec3(0, 0.5f, -10.5f)));
  EXPECT_TRUE(shell.isActive);
  RunSteps(1);
  EXPECT_FALSE(shell.isActive);
}

TEST_F(ProjectileTest, CountsContactsWithLivingEnemiesThatItDoesNotIgnore) {
  Enemy& ignored = SpawnDummy({0, 0.5f, -2});
  Enemy& first = SpawnDummy({0, 0.5f, -4});
  Enemy& second = SpawnDummy({0, 0.5f, -6});
  // The dead enemy stands first in the path, so a contact with it would come before the others.
  Kill(SpawnDummy({0, 0.5f, -1}));

  std::vector<std::pair<Enemy*, int>> contacts;
  Projectile& shot = Shoot();
  shot.AddEnemyIgnore(ignored);
  shot.onCollision.Subscribe(
      [&](Projectile& p, Enemy& enemy) { contacts.emplace_back(&enemy, p.collisionCounter); });
  RunSeconds(1);
  EXPECT_THAT(contacts, ElementsAre(std::pair(&first, 1), std::pair(&second, 2)));

  // The same object, with nothing left of its last flight.
  shot.object().SetLocalScale(3);
  shot.Destroy();
  contacts.clear();
  ASSERT_EQ(&Shoot(), &shot);
  EXPECT_EQ(shot.object().localScale(), Vec3(1));
  EXPECT_TRUE(shot.enemyIgnores.empty());
  // The enemy at -2 was ignored in the first flight and is now the first in the way, so hitting it
  // shows that the ignore list was cleared. The contacts stay empty because the old subscription
  // is gone too.
  Enemy* hit = nullptr;
  shot.onCollision.Subscribe([&](Projectile& p, Enemy& enemy) {
    hit = &enemy;
    p.Destroy();
  });
  RunSeconds(1);
  EXPECT_EQ(hit, &ignored);
  EXPECT_TRUE(contacts.empty());
}

TEST_F(ProjectileTest, GraphicsFadeWhereTheShotEndedAndAreReusedASecondLater) {
  Projectile& shot = Shoot(AUTO_CANNON);
  ProjectileGraphicController& graphics = *shot.graphicController;
  RunSteps(1);
  EXPECT_EQ(VFXPool::instance().activeObjects.size(), 1u) << "one muzzle flash";

  // With the step above this makes ten steps, or 2 units at speed 10, which is where the graphics
  // must stay after the shot has ended.
  RunSteps(9);
  shot.Destroy();
  RunSeconds(0.5f);
  EXPECT_THAT(graphics.object().position(), IsNear(Vec3(0, 0.5f, -2)));
  EXPECT_TRUE(graphics.object().activeInScene());
  EXPECT_FALSE(graphics.instaCullRenderers[0]->enabled());

  // 1.1 seconds have now passed since the end, enough for the graphics to go back to their pool.
  RunSeconds(0.6f);
  EXPECT_FALSE(graphics.object().activeInScene());
  EXPECT_EQ(Shoot(AUTO_CANNON).graphicController, &graphics);
  EXPECT_TRUE(graphics.instaCullRenderers[0]->enabled());
}

TEST_F(ProjectileTest, PoolGrowsByTenAndResetsWithoutCallbacks) {
  int despawns = 0;
  // The 31st shot needs a fourth batch of ten, which leaves 40 - 31 = 9 in the pool.
  for (int i = 0; i < 31; ++i) Shoot().onDespawn.Subscribe([&] { ++despawns; });
  EXPECT_EQ(manager().pooledProjectiles().size(), 9u);

  // The reference turns empty, so a reset destroys the shots in flight and does not pool them.
  const Ref<Projectile> inFlight = manager().activeProjectiles().back();
  manager().ResetAllProjectiles();
  RunFrames();
  EXPECT_EQ(despawns, 0);
  EXPECT_FALSE(inFlight);
  EXPECT_TRUE(Shoot().isActive);
}

TEST_F(ProjectileTest, ShotWithoutATemplateStillHits) {
  SpawnDummy({0, 0.5f, -3});
  // The enum's closing member has no template. The shot is reported as an error but still flies,
  // counts its contact and can be destroyed.
  Projectile& shot = Shoot(NUM_PROJECTILES);
  EXPECT_THAT(TakeErrors(), ElementsAre("missing projectile prefab for: NUM_PROJECTILES"));
  shot.onCollision.Subscribe([](Projectile& p, Enemy&) { p.Destroy(); });
  RunSeconds(0.5f);
  EXPECT_EQ(shot.collisionCounter, 1);
  EXPECT_FALSE(shot.isActive);
}

TEST_F(ProjectileTest, EveryKindHasItsGraphics) {
  for (const auto& [type, name] : kEnumMembers<ProjectileTypes>) {
    if (type == NUM_PROJECTILES) continue;
    EXPECT_TRUE(Shoot(type).graphicController) << name;
  }
}

}  // namespace
