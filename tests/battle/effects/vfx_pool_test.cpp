#include "battle/effects/vfx_pool.h"

#include "battle/effects/particle_stop_action.h"
#include "engine/render/particle_system.h"
#include "support/world_test.h"

namespace {

class VFXPoolTest : public WorldTest {
 protected:
  static VFXPool& pool() { return VFXPool::instance(); }
  VFXPoolObject& Get() { return pool().GetObject(prefab); }

  Asset<ObjectTemplate> prefab = MakeTemplate("Puff", [](SceneObject&) {});
};

TEST_F(VFXPoolTest, HandsOutTheLongestFreeAndNeverOneInstanceTwice) {
  VFXPoolObject& a = Get();
  VFXPoolObject& b = Get();
  a.ReturnToPool();
  a.ReturnToPool();
  pool().ReturnToPool(&b.object());
  EXPECT_FALSE(a.object().activeInScene());

  EXPECT_EQ(&Get(), &a);
  EXPECT_EQ(&Get(), &b);
  EXPECT_THAT(&Get(), testing::AllOf(testing::Ne(&a), testing::Ne(&b)));
  EXPECT_TRUE(a.object().activeInScene());
}

TEST_F(VFXPoolTest, LaterDelayReplacesTheEarlier) {
  VFXPoolObject& effect = Get();
  effect.ReturnToPool(2);
  RunSeconds(1);
  effect.ReturnToPool(0.5f);
  RunSeconds(0.45f);
  EXPECT_TRUE(pool().IsPoolEmpty(prefab));
  RunSeconds(0.1f);
  EXPECT_FALSE(pool().IsPoolEmpty(prefab));
}

TEST_F(VFXPoolTest, ATimerGivenAfterFramesWithoutOneStillRunsOut) {
  VFXPoolObject& effect = Get();
  RunSeconds(1);
  effect.ReturnToPool(0.5f);
  RunSeconds(0.45f);
  EXPECT_TRUE(pool().IsPoolEmpty(prefab));
  RunSeconds(0.1f);
  EXPECT_FALSE(pool().IsPoolEmpty(prefab));
}

TEST_F(VFXPoolTest, ADelaySetAfterFramesWithoutOneRunsOutAndNoneLeavesItOut) {
  VFXPoolObject& effect = Get();
  RunSeconds(1);
  effect.SetReturnDelay(0.5f);
  RunSeconds(0.45f);
  effect.SetReturnDelay(-1);
  RunSeconds(1);
  EXPECT_TRUE(pool().IsPoolEmpty(prefab));

  effect.SetReturnDelay(0.5f);
  RunSeconds(0.45f);
  EXPECT_TRUE(pool().IsPoolEmpty(prefab));
  RunSeconds(0.1f);
  EXPECT_FALSE(pool().IsPoolEmpty(prefab));
}

TEST_F(VFXPoolTest, ReturnsWhenItsParticlesStop) {
  int stops = 0;
  prefab = MakeTemplate("Spark", [&](SceneObject& root) {
    root.Add<ParticleSystem>(MakeAsset(ParticleEffect{.burst = 1}));
    root.Add<ParticleStopAction>().particleStopAction.Subscribe([&] { ++stops; });
  });
  Get().ReturnToPool(60);
  RunSeconds(1);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(pool().activeObjects.empty());
}

TEST_F(VFXPoolTest, ForgetsWhatWasDestroyedAndClearsTheRest) {
  SceneObject& enemy = SceneObject::Create("Enemy");
  Get().object().SetParent(&enemy);
  const Ref out = &Get();
  pool().ReturnToPool(&enemy);
  EXPECT_THAT(TakeWarnings(),
              testing::ElementsAre("Enemy is not a pool object and can't be returned to pool"));
  enemy.DestroyImmediate();
  EXPECT_EQ(pool().activeObjects.size(), 1u);

  pool().ClearPool();
  const Ref fresh = &Get();
  RunFrames();
  EXPECT_FALSE(out);
  EXPECT_TRUE(fresh);
}

}  // namespace
