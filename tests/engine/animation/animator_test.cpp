#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace {

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    AnimatorGraph graph;
    graph.State("Idle")
        .State("Hop", AnimationClip::Once(1).Pose("Arm", Channel::MoveY, {{0, 0}, {1, 4}}).Raise(1, "landed"))
        .State("Walk",
               AnimationClip::Loop(1).Pose("Arm", Channel::MoveX, Curve::Constant(2)).Raise(0, "step"),
               "Pace")
        .FromAny("Hop", When::Trigger("hop"))
        .From("Hop", "Idle", When::Finished())
        .From("Idle", "Walk", When::True("walking"), 0.5f);
    animator = root.Add<Animator>(MakeAsset(graph));
    animator->On("landed").Subscribe([this] { ++landings; });
  }

  SceneObject& root = SceneObject::Create("Figure");
  SceneObject& arm = root.AddChild("Arm");
  Ref<Animator> animator;
  int landings = 0;
};

TEST_F(AnimatorTest, ATriggeredClipPlaysOnTopOfThePoseAndLeavesItAtRest) {
  animator->SetTrigger("hop");
  RunSeconds(0.5f);
  arm.SetLocalPosition({0, 10, 0});
  EXPECT_THAT(arm.shownPosition(), IsNear(Vec3(0, 12, 0)));
  EXPECT_THAT(arm.position(), IsNear(Vec3(0, 10, 0)));

  RunSeconds(2);
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_THAT(arm.shownPosition(), IsNear(Vec3(0, 10, 0)));
}

TEST_F(AnimatorTest, OnlyRealTimeRunsThroughAPause) {
  Time::SetScale(0);
  animator->SetTrigger("hop");
  RunSeconds(2);
  EXPECT_EQ(landings, 0);
  animator->timeBase = TimeBase::Real;
  RunSeconds(1);
  EXPECT_EQ(landings, 1);
}

TEST_F(AnimatorTest, ALoopFadesInAndRaisesItsMarkerOnceARoundAtItsOwnPace) {
  int steps = 0;
  animator->On("step").Subscribe([&] { ++steps; });
  animator->SetFloat("Pace", 2);
  animator->SetBool("walking", true);
  RunSeconds(0.25f);
  EXPECT_THAT(arm.shownPosition(), IsNear(Vec3(1, 0, 0)));
  RunSeconds(2);
  EXPECT_EQ(steps, 5);
}

TEST_F(AnimatorTest, AMarkerMayDeactivateTheObjectWhichThenBeginsAfresh) {
  animator->On("landed").Subscribe([this] { root.SetActive(false); });
  animator->SetTrigger("hop");
  RunSeconds(1.5f);
  root.SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(landings, 1);
  EXPECT_THAT(arm.shownPosition(), IsNear(Vec3(0)));
}

}  // namespace
