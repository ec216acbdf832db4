// Hierarchy and geometry helpers, timers, the object pool and the small scene components.
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "foundation/components/constant_rotation.h"
#include "foundation/components/horizontal_billboard.h"
#include "foundation/components/rotator.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/helpers/math_tools.h"
#include "foundation/helpers/scene_object_extensions.h"
#include "foundation/helpers/singleton.h"
#include "foundation/helpers/vector_extensions.h"
#include "foundation/pool/object_pool.h"
#include "foundation/time/custom_ticker.h"
#include "foundation/time/managed_callbacks.h"
#include "foundation/time/time_texts.h"
#include "support/world_test.h"

namespace Sample {
// Lives in a named namespace because the singleton test expects the created object's name to be
// the namespace and the type joined by a dot.
struct Service final : Ostrel::Singleton<Service> {};
}  // namespace Sample

namespace {

using testing::ElementsAre;
using HelpersTest = WorldTest;

TEST_F(HelpersTest, SearchesDifferInWhetherTheyTestTheirStart) {
  using namespace Ostrel::Utils::SceneObjectExtensions;
  SceneObject& turret = SceneObject::Create("Turret");
  SceneObject& base = turret.AddChild("TurretBase");
  SceneObject& deep = base.AddChild("Turret");
  SceneObject& later = turret.AddChild("Turret");
  // The start is tagged too, so getting the grandchild back from the tag search shows that the
  // search skips its own start. The base stays untagged.
  turret.tag = later.tag = deep.tag = "gun";

  // A name only has to contain the text here, and the start is tested first, so turret itself is
  // the answer although three objects below it match as well.
  EXPECT_EQ(FindChildContainingName(turret, "Turret"), &turret);
  EXPECT_EQ(FindChildContainingName(turret, "Base"), &base);
  // This search skips the start and wants the whole name, which rules out TurretBase. It goes
  // depth first: the grandchild under the first child is found before the second child, although
  // that one is nearer to the root.
  EXPECT_EQ(RecursiveFindChild(turret, "Turret"), &deep);
  EXPECT_EQ(FindChildWithTag(turret, "gun"), &deep);

  // The reference points at a grandchild, so it turns false only if whole subtrees are destroyed.
  // The child count is zero at once, while the reference is checked after a frame.
  const Ref<SceneObject> doomed = deep;
  DestroyChildren(turret);
  EXPECT_EQ(turret.childCount(), 0);
  RunFrames();
  EXPECT_FALSE(doomed);
}

TEST_F(HelpersTest, Geometry) {
  const auto closest = [](Vec3 point) {
    return MathTools::GetClosestPointOnLineSegment({}, {10, 0, 0}, point);
  };
  // Dropping y and z projects the point onto the x axis at 4. The next two points project to -2
  // and 12, outside the segment, and are clamped to its ends.
  EXPECT_THAT(closest({4, 3, 7}), IsNear(Vec3(4, 0, 0)));
  EXPECT_EQ(closest({-2, 0, 0}), Vec3());
  EXPECT_EQ(closest({12, 1, 1}), Vec3(10, 0, 0));
  // Both ends coincide here, so there is no direction to project on and the shared end is
  // returned.
  EXPECT_EQ(MathTools::GetClosestPointOnLineSegment(kUp, kUp, kRight), kUp);
  // The line goes on past its two points: x = 30 does not count, which leaves the square root of 9
  // + 16, or 5.
  EXPECT_FLOAT_EQ(MathTools::DistanceToLine({}, kRight, {30, 3, 4}), 5);
  // Points a millionth apart are taken as one point, so the result is the distance to the origin,
  // 5. A line along x would give 4.
  EXPECT_FLOAT_EQ(MathTools::DistanceToLine({}, {1e-6f, 0, 0}, {3, 4, 0}), 5);
  // The step limits each axis on its own: 5 and -5 move by 1, while 0.5 is within reach and is met
  // exactly.
  EXPECT_EQ(Ostrel::Utils::Vector3Extensions::MoveTowards({}, {5, -5, 0.5f}, 1), Vec3(1, -1, 0.5f));
}

TEST_F(HelpersTest, AShuffleCanGiveEveryOrder) {
  std::map<std::string, int> seen;
  for (int i = 0; i < 600; ++i) {
    std::string letters = "abc";
    ArrayExtensions::Shuffle(letters);
    ++seen[letters];
  }
  EXPECT_EQ(seen.size(), 6u);
  // Six equally likely orders average 100 of the 600 runs with a standard deviation of about 9, so
  // a bound of 70 is rarely missed by chance.
  EXPECT_THAT(seen, testing::Each(testing::Pair(testing::_, testing::Gt(70))));
}

TEST_F(HelpersTest, ASingletonComesBackAfterItsDestruction) {
  const Ref<Sample::Service> first = Sample::Service::Instance();
  EXPECT_EQ(&Sample::Service::Instance(), first);
  // Immediate destruction matters, as the very next line asks for the instance again and expects a
  // newly made object.
  first->object().DestroyImmediate();
  EXPECT_EQ(Sample::Service::Instance().object().name, "Sample.Service");
}

TEST_F(HelpersTest, TheTickerRunsOnRealTimeAndMayBeChangedDuringAPass) {
  CustomTicker& ticker = CustomTicker::instance();
  std::string ran;
  // A tick returns the seconds until its next call. The comma operator first appends the letter
  // and then yields that delay.
  const CustomTicker::Tick steady = [&] { return ran += 's', 1.0f; };
  const CustomTicker::Tick victim = [&] { return ran += 'v', 0.0f; };
  // Captures itself by reference so that it can unregister itself while it runs. It also removes
  // the victim, which is registered behind it and so never gets its turn, and adds the steady
  // tick.
  CustomTicker::Tick once = [&] {
    ticker.UnregisterTicker(once);
    ticker.UnregisterTicker(victim);
    ticker.RegisterTicker(steady);
    return ran += 'o', 0.0f;
  };
  ticker.RegisterTicker(once);
  ticker.RegisterTicker(victim);

  Time::SetScale(0);
  RunFrames();
  EXPECT_EQ(ran, "os");
  // The steady tick ran once above and runs again after 1 and 2 seconds, which makes three in all,
  // even though the time scale is zero.
  RunSeconds(2.5f);
  EXPECT_EQ(ran, "osss");
}

TEST(TimeTexts, ShowMinutesAndSeconds) {
  EXPECT_EQ(Utils::Time::FormatTimeSeconds_MM_SS(125.9f), "02:05");
  // Minutes are not carried over into hours: 6000 / 60 gives 100.
  EXPECT_EQ(Utils::Time::FormatTimeSeconds_MM_SS(6000), "100:00");
  EXPECT_EQ(Utils::Time::FormatTimeMilliSeconds_MM_SS_MS(125678), "02:05:678");
  EXPECT_EQ(Utils::Time::FormatTimeSeconds_MM_SS_MS(65.25f), "01:05:250");
}

TEST_F(HelpersTest, TheTimeThatIsLeftDecidesHowAWaitEnds) {
  SceneObject::Create("waits").Add<ManagedCallbacks>();
  const struct {
    int holdsAtCheck;
    float limit;
    int checks;
    // With a limit of 0.35 the fourth check is still in time. The fifth ends the wait as a timeout
    // even if the condition holds at that moment, and a limit of zero times out at the first check
    // in the same way.
    CbCode code;
  } cases[] = {{1, 5, 1, CbCode::DONE},
               {4, 0.35f, 4, CbCode::DONE},
               {5, 0.35f, 5, CbCode::TIMEOUT},
               {99, 0.35f, 5, CbCode::TIMEOUT},
               {1, 0, 1, CbCode::TIMEOUT}};
  for (const auto& c : cases) {
    int checks = 0;
    std::vector<CbCode> codes;
    ManagedCallbacks::Callbacks()->WaitUntil([&] { return ++checks >= c.holdsAtCheck; },
                                             [&](CbCode code) { codes.push_back(code); }, c.limit);
    // No case may report from inside the WaitUntil call, not even one whose condition holds at
    // once.
    EXPECT_TRUE(codes.empty());
    RunSeconds(1);
    EXPECT_EQ(checks, c.checks);
    EXPECT_THAT(codes, ElementsAre(c.code));
  }
}

TEST_F(HelpersTest, PooledObjectsRunOutAndComeBackByThemselves) {
  constexpr auto kKind = PoolableObject::PoolableObjectType::DEATH_ENEMY;
  auto& pool = SceneObject::Create("pool").Add<ObjectPool>();
  pool.maxObjectsPerType = 2;
  pool.poolableObjects = {MakeTemplate("burst", [](SceneObject& root) {
    root.Add<ParticleSystem>(MakeAsset(ParticleEffect{.duration = 0.2f, .lifetime = 0.3f}));
    auto& poolable = root.Add<PoolableObject>();
    poolable.objectType = kKind;
    // Asks for eight, but the pool's limit of two per type wins, so the third request below gets
    // null.
    poolable.numberInPoolAtStart = 8;
    poolable.returnToPoolAfterPatriclesAreDead = true;
  })};
  pool.CreateStartingObjects();

  PoolableObject* timed = pool.GetObjectFromPool(kKind);
  timed->returnToPoolAfterTime = true;
  timed->returnTime = 0.1f;
  timed->MoveFromPoolToWorld(kUp, {});
  pool.GetObjectFromPool(kKind)->MoveFromPoolToWorld(kUp, {});
  EXPECT_EQ(pool.GetObjectFromPool(kKind), nullptr);

  // Particles start until 0.2 s and live for 0.3 s, so the last ones die near 0.5 s. At 0.45 s
  // only the timed object is back under the pool; at 0.55 s both are.
  RunSeconds(0.45f);
  EXPECT_THAT(pool.object().children(), ElementsAre(&timed->object()));
  EXPECT_FALSE(timed->object().activeSelf());
  RunSeconds(0.1f);
  EXPECT_EQ(pool.objectLists[0].objList.size(), 2u);
}

TEST_F(HelpersTest, OnlyTheRotatorTurnsWhileTheGameIsPaused) {
  auto& rotator = SceneObject::Create("rotator").Add<Rotator>();
  rotator.animateY = rotator.animateZ = true;
  rotator.y.speed = 90;
  rotator.z = Rotator::AxisSettings(12, true, 10);
  const auto& spinner = SceneObject::Create("spinner").Add<ConstantRotation>();
  RunFrames(25);
  Time::SetScale(0);
  RunFrames(75);
  // At speed 90 the y angle reaches 90 only if the 75 paused frames count like the first 25. The
  // spinner must stay where those first 25 left it.
  EXPECT_THAT(rotator.object().eulerAngles(), IsNear(Vec3(0, 90, 3)));
  EXPECT_THAT(spinner.object().right(), IsNear(kUp));
}

TEST_F(HelpersTest, ABillboardFacesATiltedCameraUpright) {
  SceneObject::Create("camera").Add<Camera>().object().SetEulerAngles({60, 90, 0});
  const SceneObject& sign = SceneObject::Create("sign").Add<HorizontalBillboard>().object();
  RunFrames();
  // The sign takes over the camera's yaw, turned to face it, but not its tilt of 60 degrees, so
  // its up axis stays vertical.
  EXPECT_THAT(sign.forward(), IsNear(-kRight));
  EXPECT_THAT(sign.up(), IsNear(kUp));
}

}  // namespace
