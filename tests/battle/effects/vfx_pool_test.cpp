/*
 * Checks the pool of effect objects: which instance it hands out, when one goes back, and what
 * happens to those that are destroyed or cleared. The tests get an instance by its template and
 * return it at once, after a delay or through the end of its particles, then look at the pool once
 * the clock has run.
 */
#include "battle/effects/vfx_pool.h"

#include <functional>
#include <vector>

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
  // The second return must not add another entry. If it did, the free list would hold a twice, and
  // one of the later calls would hand out an instance that is already in use.
  a.ReturnToPool();
  pool().ReturnToPool(&b.object());
  EXPECT_FALSE(a.object().activeInScene());

  EXPECT_EQ(&Get(), &a);
  EXPECT_EQ(&Get(), &b);
  EXPECT_THAT(&Get(), testing::AllOf(testing::Ne(&a), testing::Ne(&b)));
  EXPECT_TRUE(a.object().activeInScene());
}

TEST_F(VFXPoolTest, TheLastDelayGivenDecidesWhenItGoesBack) {
  using Give = std::function<void(VFXPoolObject&)>;
  const Give nothing = [](VFXPoolObject&) {};
  const auto returnIn = [](float seconds) -> Give {
    return [=](VFXPoolObject& e) { e.ReturnToPool(seconds); };
  };
  const auto delay = [](float seconds) -> Give {
    return [=](VFXPoolObject& e) { e.SetReturnDelay(seconds); };
  };
  // Each step gives the effect a delay, or nothing, and runs the clock; then the effect is back or still out.
  struct Step {
    Give give;
    float seconds;
    bool back;
  };
  // The runs of 0.45 and 0.1 seconds bracket the delay of 0.5, so the effect must be out after the
  // first and back after the second. Time that passed before a delay was given does not count
  // towards it, and a negative delay cancels the one that is running.
  const std::pair<const char*, std::vector<Step>> cases[] = {
      {"LaterReturnReplacesTheEarlier",
       {{returnIn(2), 1, false}, {returnIn(0.5f), 0.45f, false}, {nothing, 0.1f, true}}},
      {"ReturnAfterFramesWithoutOne",
       {{nothing, 1, false}, {returnIn(0.5f), 0.45f, false}, {nothing, 0.1f, true}}},
      {"DelayAfterFramesWithoutOne",
       {{nothing, 1, false}, {delay(0.5f), 0.45f, false}, {nothing, 0.1f, true}}},
      {"NoDelayLeavesItOut",
       {{nothing, 1, false},
        {delay(0.5f), 0.45f, false},
        {delay(-1), 1, false},
        {delay(0.5f), 0.45f, false},
        {nothing, 0.1f, true}}},
  };
  for (const auto& [name, steps] : cases) {
    // A new template has no free instances yet, so the pool can only stop being empty through this
    // case's own effect.
    prefab = MakeTemplate(name, [](SceneObject&) {});
    VFXPoolObject& effect = Get();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      steps[i].give(effect);
      RunSeconds(steps[i].seconds);
      EXPECT_EQ(!pool().IsPoolEmpty(prefab), steps[i].back) << name << ", step " << i;
    }
  }
}

TEST_F(VFXPoolTest, ReturnsWhenItsParticlesStop) {
  int stops = 0;
  prefab = MakeTemplate("Spark", [&](SceneObject& root) {
    root.Add<ParticleSystem>(MakeAsset(ParticleEffect{.burst = 1}));
    root.Add<ParticleStopAction>().particleStopAction.Subscribe([&] { ++stops; });
  });
  // The delay of 60 seconds cannot run out within the second below, so it must be the particles'
  // end that brings the effect back.
  Get().ReturnToPool(60);
  RunSeconds(1);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(pool().activeObjects.empty());
}

TEST_F(VFXPoolTest, ForgetsWhatWasDestroyedAndClearsTheRest) {
  SceneObject& enemy = SceneObject::Create("Enemy");
  // As a child of the enemy the effect is destroyed along with it, and the pool must drop it from
  // its active objects.
  Get().object().SetParent(&enemy);
  const Ref out = &Get();
  pool().ReturnToPool(&enemy);
  EXPECT_THAT(TakeWarnings(),
              testing::ElementsAre("Enemy is not a pool object and can't be returned to pool"));
  enemy.DestroyImmediate();
  EXPECT_EQ(pool().activeObjects.size(), 1u);

  pool().ClearPool();
  // Taken before the frame in which the cleared effect goes, to show that clearing does not also
  // take an instance handed out afterwards.
  const Ref fresh = &Get();
  RunFrames();
  EXPECT_FALSE(out);
  EXPECT_TRUE(fresh);
}

}  // namespace
