/*
 * Checks the scene objects, called mirrors here, that a graphics pool shows for the agents of a
 * board. The fixture loads two prefab buckets and passes the pool each agent as it is spawned or
 * despawned, so a test drives the board, lets frames run and then reads the mirror. Movement,
 * statuses and removal flow from agent to mirror. The last test needs no agent and checks an
 * emitter alone.
 */
#include "agents/board_test.h"
#include "agents/visuals/emitter_controller.h"
#include "agents/visuals/graphics_object_pool.h"
#include "agents/visuals/weapon_graphic_controller.h"
#include "content/agents/agent_mirrors.h"
#include "content/content.h"
#include "engine/render/particle_system.h"

namespace Game {
namespace {

using Ostrel::Utils::PrefabBucket;
using testing::ElementsAre;

class MirrorTest : public BoardTest {
 protected:
  MirrorTest() {
    Content::RegisterAll();
    pool.Load(Resources::Load<PrefabBucket>("Buckets/AttackBucket"));
    pool.Load(Resources::Load<PrefabBucket>(Content::kEnemyMirrorBucketPath));
  }

  void OnAgentSpawned(Agent& agent) override { pool.SpawnGraphics(agent); }
  void OnAgentDespawned(Agent& agent) override { pool.DespawnGraphics(agent); }

  void Show(float seconds) {
    for (float shown = 0; shown < seconds; shown += 2 * kFrame) {
      Play(kFrame);
      RunFrames(2);
    }
  }

  // The agent must be spawned and its mirror must carry a T, as neither lookup is checked here.
  // The reference outlives a despawn, which only deactivates the mirror.
  template <class T>
  T& MirrorOf(const Agent& agent) {
    return *pool.GetSceneObject(agent)->Get<T>();
  }

  GraphicsObjectPool pool{"Test", nullptr, false, false};
};

TEST_F(MirrorTest, FollowsItsAgentAboveIntoAndAcrossTheFloor) {
  Begin();
  Agent& runner = SpawnEnemy("Enemy.Runner");
  auto& mirror = MirrorOf<UnitController>(runner);
  const auto moveTo = [&](Vec3 position) {
    runner.SetPosition(position);
    RunFrames();
  };

  moveTo({0, 2, -10});
  EXPECT_THAT(mirror.object().position(), IsNear(Vec3(0, 1.5f, -10)));
  EXPECT_FLOAT_EQ(mirror.ShadowSize, 0.4f);
  // The move along x sets the facing, and the step of 0.02 along z is too short to turn it. On the
  // floor the height scale stops at 0.2 and the widths are 2 minus that, 1.8.
  moveTo({1, 0, -10});
  moveTo({1, 0, -9.98f});
  EXPECT_THAT(mirror.object().position(), IsNear(Vec3(1, 0.2f, -10)));
  EXPECT_THAT(mirror.object().forward(), IsNear(kRight));
  EXPECT_THAT(mirror.object().localScale() / mirror.Scaling, IsNear(Vec3(1.8f, 0.2f, 1.8f)));
}

TEST_F(MirrorTest, AStoppedAgentIsStillSquashedByItsHeightAboveTheFloor) {
  Begin();
  Agent& runner = SpawnEnemy("Enemy.Runner");
  auto& mirror = MirrorOf<UnitController>(runner);
  // The delay of 1 leaves the agent attached for the frame below. Height 0.25 gives widths of 2 -
  // 0.25 = 1.75.
  board->Despawn(runner, 1);
  runner.SetPosition({0, 0.25f, -10});
  RunFrames();
  ASSERT_TRUE(mirror.HasAgent());
  EXPECT_THAT(mirror.object().localScale() / mirror.Scaling, IsNear(Vec3(1.75f, 0.25f, 1.75f)));
}

TEST_F(MirrorTest, WearsItsAgentsStatusesAndShedsThemWithIt) {
  Begin();
  Agent& runner = SpawnEnemy("Enemy.Runner");
  auto& mirror = MirrorOf<UnitController>(runner);
  const int bare = mirror.object().childCount();

  // Each status adds one child. After 0.1 seconds both are there; after 0.9 the freeze of 0.2 has
  // run out, and one poison tick of 7 has brought the health from 100 to 93.
  Run(runner,
      "routine(ApplyEffect(Self, Freeze(Duration: 0.2)), ApplyEffect(Self, Poison(Duration: 9, DotDMG: 7)))");
  Show(0.1f);
  EXPECT_EQ(mirror.object().childCount(), bare + 2);
  Show(0.8f);
  EXPECT_EQ(mirror.object().childCount(), bare + 1);
  EXPECT_EQ(mirror.CurrentHealth, 93);

  board->Despawn(runner, 0);
  Update(2);
  EXPECT_FALSE(mirror.object().activeSelf());
  EXPECT_EQ(mirror.object().childCount(), bare);
}

TEST_F(MirrorTest, AShellArcsIsHiddenOnArrivalAndShowsAgainInItsNextLife) {
  Begin(R"(Attack.Shell {
    Move { Steering: Projectile(Range: 0.5)  Targeting: TargetAgent(Target: <Target>)  Speed: 10 }
    Body { Shape: "Sphere"  Radius: 0.3  Gravity: 0  Layer: "none" } })");
  const Zamber::ProcArgs inputs{{"Target", &SpawnEnemy()}};
  // Both lives share one mirror, as reuseCount shows. The renderer switched off at the end of the
  // first must be enabled again for the second.
  for (int life = 1; life <= 2; ++life) {
    Agent& shell = board->Spawn("Attack.Shell", {0, 0.5f, 0}, &inputs);
    Show(0.7f);
    auto& mirror = MirrorOf<WeaponGraphicController>(shell);
    const Renderer& model = *mirror.instaCullRenderers.at(0);
    EXPECT_EQ(mirror.reuseCount, life);
    EXPECT_TRUE(model.isActiveAndEnabled());
    EXPECT_GT(model.object().position().y, 3);

    Show(1.5f);
    EXPECT_FALSE(model.enabled());
    board->Despawn(shell, 0);
    Update(2);
  }
}

TEST_F(MirrorTest, AZoneTakesItsAgentsSizeAndFadesBeforeItsTimerEnds) {
  Begin(
      R"(Attack.GasCloud { Timer.Duration: 2  Body { Shape: "Sphere"  Radius: 3  Mass: 0  Layer: "none" } })");
  const Agent& cloud = SpawnEnemy("Attack.GasCloud");
  const auto& mirror = MirrorOf<WeaponGraphicController>(cloud);
  // Hide has to start between 0.45 and 0.55 seconds, with at least 1.45 of the timer's 2 still to
  // run.
  RunSeconds(0.45f);
  EXPECT_EQ(mirror.object().localScale(), Vec3(3));
  EXPECT_NE(mirror.animator->stateName(), "Hide");
  RunSeconds(0.1f);
  EXPECT_EQ(mirror.animator->stateName(), "Hide");
}

TEST_F(MirrorTest, ThePoolReportsWhatItCannotShow) {
  Begin();
  pool.VerboseLog = true;
  EXPECT_FALSE(pool.Load(nullptr));
  EXPECT_FALSE(pool.Load(MakeAsset(PrefabBucket())));
  pool.PreAllocate({{"Enemy.Runner", 2}, {"Enemy.Unknown", 1}, {"Runner", 1}});
  const Ref mirror = pool.GetSceneObject(SpawnEnemy("Enemy.Runner"));
  EXPECT_EQ(mirror->name, "Enemy.Runner000");
  SpawnEnemy("Enemy.Dummy");
  SpawnEnemy("Nameless");

  EXPECT_THAT(TakeWarnings(),
              ElementsAre("Test bucket is null.", "Could not find prefab for 'Unknown' (Enemy.Unknown)",
                          "Invalid prefab path: Runner", "Could not find prefab for Enemy.Dummy"));
  EXPECT_THAT(TakeErrors(), ElementsAre("PrefabEntries is null or empty.", "Invalid type name: Nameless"));
  EXPECT_THAT(TakeLog(LogLevel::Info),
              testing::Contains("Resizing 'Enemy.Dummy' instance array from 0 to 1"));
  // The Ref turns false once its object is destroyed, which is given a frame to happen.
  pool.ClearAll();
  RunFrames();
  EXPECT_FALSE(mirror);
}

TEST_F(MirrorTest, AnEmitterGoesWithItsLastParticle) {
  const Ref object = &SceneObject::Create("Smoke");
  // The effect loops, so it runs dry only because emission is switched off. The last particle may
  // live for 1 second; the object is still there at 1.4 and gone by 1.6.
  const auto& smoke = object->AddChild("Puffs").Add<ParticleSystem>(
      MakeAsset(ParticleEffect{.loop = true, .lifetime = {0.2f, 1}}));
  auto& emitter = object->Add<EmitterController>();
  emitter.autoDestroy = true;
  emitter.ToggleEmmission(false);
  EXPECT_FALSE(smoke.isEmitting());
  RunSeconds(1.4f);
  EXPECT_TRUE(object);
  RunSeconds(0.2f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Game
