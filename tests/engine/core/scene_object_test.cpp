/*
 * Covers what a scene object goes through: the order of its component calls, destruction at
 * awkward moments, parenting and matrices, fixed steps, scene loads and resources. Most tests
 * build objects with probes, run some frames and compare the journal, which each take empties. The
 * frames run here last 0.01 s and a fixed step 0.02 s, so a fixed call comes in every second frame
 * at normal speed. The pose tests need no frames, because positions can be read right after a
 * change.
 */
#include "engine/core/probe.h"
#include "support/world_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SceneObjectTest = WorldTest;

Asset<ObjectTemplate> Family() {
  return MakeTemplate("parent", [](SceneObject& root) {
    // The child gets its probe before the root does, so the parent-first order that the tests
    // expect does not come from the order of adding.
    root.AddChild("child").Add<Probe>();
    root.Add<Probe>();
  });
}

TEST_F(SceneObjectTest, CallsComeInOrderOverAnObjectsLife) {
  SceneObject& parent = Family()->Instantiate();
  // Create and enable come inside Instantiate, object by object; start waits for the next step.
  EXPECT_THAT(TakeJournal(), ElementsAre("parent create", "parent enable", "child create", "child enable"));

  world().Step(Time::kFixedStep);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent start", "child start", "parent fixed", "child fixed",
                                         "parent frame", "child frame", "parent late", "child late"));

  parent.SetActive(false);
  // The world's time goes on while the family is inactive. Three frames make one and a half fixed
  // steps, and the half left over is why the single frame below has a "parent fixed".
  RunFrames(3);
  parent.SetActive(true);
  parent.child(0).Get<Probe>()->SetEnabled(false);
  // Takes effect at the end of the frame, so the parent still gets its fixed, frame and late
  // calls. The child's probe is already disabled and goes straight to "child destroy", with no
  // second disable.
  parent.Destroy();
  RunFrames();
  EXPECT_THAT(TakeJournal(), ElementsAre("parent disable", "child disable", "parent enable", "child enable",
                                         "child disable", "parent fixed", "parent frame", "parent late",
                                         "parent disable", "parent destroy", "child destroy"));
  EXPECT_EQ(world().objectCount(), 0);
}

TEST_F(SceneObjectTest, AnObjectThatWasNeverActiveGetsNoCalls) {
  SceneObject& pool = SceneObject::Create("pool");
  pool.SetActive(false);
  const auto family = Family();
  // Under an inactive parent the copy is never created in the sense of OnCreate, so it gets no
  // destroy call either.
  family->Instantiate(&pool);
  // The prototype carries a probe as well, and that one must stay as silent as the copy's.
  EXPECT_TRUE(family->prototype().Get<Probe>());
  pool.Destroy();
  RunFrames(2);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(SceneObjectTest, RefsReadAsNoneAfterDestructionEvenWhenTheSlotIsReused) {
  const Ref<SceneObject> object = Family()->Instantiate();
  const Ref<Probe> probe = object->child(0).Get<Probe>();
  object->Destroy(0.5f);
  // Ends one frame before the delay of 0.5 s is over.
  RunSeconds(0.49f);
  EXPECT_TRUE(object && probe);

  RunFrames();
  // A new family made right after the old one's end can take its slots, and the old refs must not
  // read as the new objects.
  Family()->Instantiate();
  EXPECT_FALSE(object || probe);
  EXPECT_THROW(probe->enabled(), std::logic_error);
}

TEST_F(SceneObjectTest, ObjectsMayComeAndGoDuringAFrame) {
  Probe& first = SceneObject::Create("a").Add<Probe>();
  const Ref<SceneObject> second = SceneObject::Create("b").Add<Probe>().object();
  // Both probes have started when this runs. "b" goes before its turn and so has no frame line.
  // "c" comes too late for the frame pass, but is started in time for the late one. "a" ends
  // inside its own call and gets no late.
  first.during["frame"] = [&] {
    second->DestroyImmediate();
    SceneObject::Create("c").Add<Probe>();
    first.object().DestroyImmediate();
  };
  // Drops the create and enable lines of "a" and "b".
  TakeJournal();
  RunFrames();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("a start", "b start", "a frame", "b disable", "b destroy", "c create", "c enable",
                          "a disable", "a destroy", "c start", "c late"));
}

TEST_F(SceneObjectTest, ADestroyCallCanRescueAChild) {
  SceneObject& parent = Family()->Instantiate();
  const Ref<SceneObject> child = parent.child(0);
  // The parent's destroy call comes before the child's, so there is still time to take the child
  // out. As a root of its own it must live on and stay active.
  parent.Get<Probe>()->during["destroy"] = [&] { child->SetParent(nullptr); };
  parent.DestroyImmediate();
  RunFrames();
  ASSERT_TRUE(child);
  EXPECT_TRUE(child->Get<Probe>()->isActiveAndEnabled());
}

TEST_F(SceneObjectTest, AnExceptionEndsOnlyItsCall) {
  // The action throws after "parent frame" is noted. The child's frame and the parent's own late
  // call must follow all the same, with the error logged once.
  Family()->Instantiate().Get<Probe>()->during["frame"] = [] { throw std::runtime_error("boom"); };
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
  EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"child frame", "parent late"}));
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale(2);
  SceneObject& child = SceneObject::Create("child");
  child.SetPosition({0, 0, 1});

  // The local (0, 0, 1) is doubled by the scale to (0, 0, 2), turned to (2, 0, 0) and added to
  // (10, 0, 0), which gives (12, 0, 0).
  child.SetParent(&parent, Keep::LocalPose);
  EXPECT_THAT(child.position(), IsNear(Vec3(12, 0, 0)));
  parent.Translate({0, 5, 0});
  // With no second argument the world pose is kept: the child stays at (12, 5, 0) and still faces
  // right. Going back under the parent undoes the turn and the scale, so the local pose is (0, 0,
  // 1) at scale 1 again.
  child.SetParent(nullptr);
  EXPECT_THAT(child.position(), IsNear(Vec3(12, 5, 0)));
  EXPECT_THAT(child.forward(), IsNear(kRight));
  child.SetParent(&parent);
  EXPECT_THAT(child.localPosition(), IsNear(Vec3(0, 0, 1)));
  EXPECT_THAT(child.localScale(), IsNear(Vec3(1)));
  // The child hangs under the parent by now, so this would close a circle.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

// A move marks only the object itself, so every read must notice what changed above it since the last one.
TEST_F(SceneObjectTest, AMatrixFollowsAnyAncestorWhateverWasReadBetween) {
  SceneObject& top = SceneObject::Create("top");
  SceneObject& middle = top.AddChild("middle");
  SceneObject& leaf = middle.AddChild("leaf");
  leaf.SetLocalPosition({0, 0, 1});
  // Read before any move, so that a matrix remembered from here would be out of date afterwards.
  EXPECT_THAT(leaf.shownPosition(), IsNear(Vec3(0, 0, 1)));

  top.SetLocalPosition({10, 0, 0});
  EXPECT_THAT(leaf.shownPosition(), IsNear(Vec3(10, 0, 1)));
  // The parent catches up on its own first, and the leaf still sees that it is behind.
  top.SetPoseOffset({.move = {0, 5, 0}});
  EXPECT_THAT(middle.shownPosition(), IsNear(Vec3(10, 5, 0)));
  EXPECT_THAT(leaf.shownPosition(), IsNear(Vec3(10, 5, 1)));
  // Scaling doubles the leaf's distance from 1 to 2, but neither moves the top object nor
  // stretches its offset of 5.
  top.SetLocalScale(2);
  EXPECT_THAT(top.shownPosition(), IsNear(Vec3(10, 5, 0)));
  EXPECT_THAT(leaf.shownPosition(), IsNear(Vec3(10, 5, 2)));
}

TEST_F(SceneObjectTest, AMatrixFollowsANewParentThatMovedOrWasReadAsOftenAsTheOld) {
  SceneObject& first = SceneObject::Create("first");
  SceneObject& second = SceneObject::Create("second");
  first.SetLocalPosition({1, 0, 0});
  second.SetLocalPosition({2, 0, 0});
  SceneObject& child = first.AddChild("child");
  // By the end of the next line both parents have been moved once and read once, so a bare count
  // of changes could not tell one from the other.
  EXPECT_THAT(second.shownPosition(), IsNear(Vec3(2, 0, 0)));
  EXPECT_THAT(child.shownPosition(), IsNear(Vec3(1, 0, 0)));

  child.SetParent(&second, Keep::LocalPose);
  EXPECT_THAT(child.shownPosition(), IsNear(Vec3(2, 0, 0)));
  second.Translate({0, 3, 0});
  // Goes away and back with no read between. The child last saw the second parent at (2, 0, 0) and
  // must still notice that it has risen by 3.
  child.SetParent(&first, Keep::LocalPose);
  child.SetParent(&second, Keep::LocalPose);
  EXPECT_THAT(child.shownPosition(), IsNear(Vec3(2, 3, 0)));
  child.SetParent(nullptr, Keep::LocalPose);
  EXPECT_THAT(child.shownPosition(), IsNear(Vec3(0)));
}

// A step under a root with no pose skips the matrices, and must still give the very floats they would.
TEST_F(SceneObjectTest, AStepUnderAPlainRootGivesTheSameFloatsAsTheWayThroughTheMatrices) {
  SceneObject& container = SceneObject::Create("container");
  SceneObject& stepped = container.AddChild("stepped");
  SceneObject& placed = container.AddChild("placed");
  // Signed zeros, the smallest denormal and 1e30 are where a different order of operations would
  // show: -0 + 0 gives +0, and a tiny number vanishes beside a huge one.
  const float tiny = std::numeric_limits<float>::denorm_min();
  const Vec3 starts[] = {Vec3(0), {-0.0f, 0.5f, -0.0f}, {3.7f, -0.0f, -22}, {tiny, -tiny, 1e30f}};
  const Vec3 steps[] = {Vec3(0), Vec3(-0.0f), {0.1f, 0, -0.3f}, {-3.7f, 0.0f, 22}, {-tiny, tiny, -1e30f}};
  // Compares bit patterns, because == takes 0.0f and -0.0f as equal.
  const auto bits = [](Vec3 v) {
    return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                      std::bit_cast<std::uint32_t>(v.z)};
  };
  for (const Vec3& start : starts) {
    for (const Vec3& step : steps) {
      stepped.SetLocalPosition(start);
      placed.SetLocalPosition(start);
      // One object takes the step directly, and the other reads its world position, adds the step
      // and sets the sum.
      stepped.Translate(step);
      placed.SetPosition(placed.position() + step);
      EXPECT_EQ(bits(stepped.localPosition()), bits(placed.localPosition()))
          << testing::PrintToString(start) << " + " << testing::PrintToString(step);
    }
  }

  // With the root turned, the step has to be turned back into its space: forward in the world is
  // -kRight under a root turned by 90 degrees.
  container.SetEulerAngles({0, 90, 0});
  stepped.SetLocalPosition(Vec3(0));
  stepped.Translate(kForward);
  EXPECT_THAT(stepped.localPosition(), IsNear(-kRight));
}

TEST_F(SceneObjectTest, TheTimeScaleSetsTheNumberOfFixedSteps) {
  SceneObject::Create("a").Add<Probe>();
  for (const auto& [scale, steps] : {std::pair{1.0f, 100}, {1.5f, 150}, {0.0f, 0}}) {
    Time::SetScale(scale);
    // These are 200 frames at any scale. Game time comes to 2, 3 or 0 s, which makes 100, 150 or 0
    // fixed steps.
    RunSeconds(2);
    const auto journal = TakeJournal();
    EXPECT_EQ(std::ranges::count(journal, "a fixed"), steps) << scale;
    EXPECT_EQ(std::ranges::count(journal, "a frame"), 200) << scale;
  }
}

TEST_F(SceneObjectTest, AStallIsCaughtUpOnlySoFarAndAPauseCutsItShort) {
  Probe& probe = SceneObject::Create("a").Add<Probe>();
  // A full minute would need 3000 fixed steps; the rest beyond 12 is dropped from this step.
  world().Step(60);
  EXPECT_EQ(std::ranges::count(TakeJournal(), "a fixed"), 12);

  // The 0.1 s below would hold five fixed steps, but a pause set in the first must keep the others
  // from running.
  probe.during["fixed"] = [] { Time::SetScale(0); };
  world().Step(0.1f);
  EXPECT_EQ(std::ranges::count(TakeJournal(), "a fixed"), 1);
}

TEST_F(SceneObjectTest, AHeldSceneWaitsAndAnUnloadSparesKeptObjects) {
  Scenes::Register("Level", [](Scene& scene) {
    scene.AddRoot("local").Add<Probe>();
    Probe& kept = scene.AddRoot("kept").Add<Probe>();
    // Can be set after Add because the create call waits for the scene to be activated.
    kept.during["create"] = [&kept] { kept.object().KeepAcrossLoads(); };
  });
  const auto load = Scenes::LoadAsync("Level");
  // Set before any frame has run, so the load stops short of activation until it is let go. While
  // it is held, the scene can't be made active and its probes hear nothing.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneOperation::kHeldProgress);
  EXPECT_FALSE(Scenes::SetActive("Level"));
  EXPECT_THAT(TakeJournal(), IsEmpty());

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(SceneObject::Create("new").scene().name(), "Level");

  Scenes::UnloadAsync("Level");
  RunFrames();
  EXPECT_THAT(TakeJournal(), testing::AllOf(Contains("local destroy"), Not(Contains("kept destroy"))));
  EXPECT_FALSE(Scenes::Find("Level"));
  // "new" was made in Level and went with it, so the kept object is the only root left.
  EXPECT_THAT(Scenes::Roots(), ElementsAre(Scenes::FindObject("/kept")));
}

TEST_F(SceneObjectTest, ResourcesLoadWithoutRegardToCaseByFolderAndLater) {
  for (const char* path : {"UI/Popups/B", "UI/Popups/A", "UI/Other"})
    RegisterTemplate(path, [](SceneObject&) {});
  EXPECT_EQ(Resources::Load<ObjectTemplate>("ui/popups/a")->name(), "A");
  // A path that holds another type of asset reads as none.
  EXPECT_FALSE(Resources::Load<int>("UI/Other"));
  EXPECT_EQ(Resources::LoadFolder<ObjectTemplate>("UI/Popups/").size(), 2u);

  std::vector<std::string> loaded;
  SceneObject& leaves = SceneObject::Create("leaves");
  const auto note = [&](Asset<ObjectTemplate> asset) { loaded.push_back(asset->name()); };
  Resources::LoadAsync<ObjectTemplate>("UI/Other", SceneObject::Create("stays"), note);
  Resources::LoadAsync<ObjectTemplate>("UI/Popups/A", leaves, note);
  // The second load is tied to this object's life, so destroying it drops the callback. The first
  // callback comes in a later frame, not inside LoadAsync.
  leaves.DestroyImmediate();
  EXPECT_THAT(loaded, IsEmpty());
  RunFrames(2);
  EXPECT_THAT(loaded, ElementsAre("Other"));
}

TEST_F(SceneObjectTest, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  // Stands in for the system's opener, so the test only records what would be opened. The file
  // path and the option are turned down with an error each.
  world().platform.openUrl = [&](const std::string& url) { opened.push_back(url); };
  for (const char* url : {"https://example.com", "file:///etc/passwd", "--help", "mailto:a@example.com"})
    App::OpenUrl(url);
  EXPECT_THAT(opened, ElementsAre("https://example.com", "mailto:a@example.com"));
  EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
