/*
 * Runs animators over small figures and checks the poses they show, the states they reach and the
 * markers they raise. The tests steer by triggers, flags and floats, let time pass, and then
 * compare shown positions with the objects' own. Expected values follow from linear curves and
 * fades, with frames of 0.01 s.
 */
#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace {

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    // Hop lifts the arm by 4 within a second and raises its marker at the very end. Walk holds it
    // 2 to the side, and its speed is scaled by the float "Pace".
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

  // The order of these members matters: arm is made from root, and the constructor's body adds the
  // animator once both exist.
  SceneObject& root = SceneObject::Create("Figure");
  SceneObject& arm = root.AddChild("Arm");
  Ref<Animator> animator;
  int landings = 0;
};

TEST_F(AnimatorTest, ATriggeredClipPlaysOnTopOfThePoseAndLeavesItAtRest) {
  animator->SetTrigger("hop");
  RunSeconds(0.5f);
  // Moving the arm in mid-hop must not be undone by the clip. Halfway, the clip adds 2 to the new
  // height, so 12 is shown while the object's own position stays 10.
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
  // The same hop now runs on real time, and its one second is just enough to reach the marker.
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
  // Halfway through the fade of 0.5 s, the offset of 2 counts for half.
  EXPECT_THAT(arm.shownPosition(), IsNear(Vec3(1, 0, 0)));
  RunSeconds(2);
  // At pace 2, the 2.25 s make 4.5 rounds. The marker sits at the start of a round, so it is
  // raised for rounds 0 to 4, five times.
  EXPECT_EQ(steps, 5);
}

TEST_F(AnimatorTest, AMarkerMayDeactivateTheObjectWhichThenBeginsAfresh) {
  // This runs while the animator is raising the marker, so the object is switched off in the
  // middle of its own update.
  animator->On("landed").Subscribe([this] { root.SetActive(false); });
  animator->SetTrigger("hop");
  RunSeconds(1.5f);
  root.SetActive(true);
  RunSeconds(2);
  // A second landing would mean that the hop had resumed or been repeated after the object came
  // back.
  EXPECT_EQ(landings, 1);
  EXPECT_THAT(arm.shownPosition(), IsNear(Vec3(0)));
}

TEST_F(AnimatorTest, EachTargetSumsItsOwnTracksAndFadesFromWhatItShowed) {
  SceneObject& figure = SceneObject::Create("Runner");
  SceneObject& hand = figure.AddChild("Hand");
  SceneObject& leg = figure.AddChild("Leg");
  AnimatorGraph graph;
  graph
      .State("Stride", AnimationClip::Loop(1)
                           .Pose("Hand", Channel::MoveX, Curve::Constant(1))
                           .Pose("Leg", Channel::TurnY, Curve::Constant(90))
                           .Pose("Hand", Channel::MoveX, Curve::Constant(2))
                           .Pose("Leg", Channel::ScaleY, Curve::Constant(3))
                           .Pose("Hand", Channel::Scale, Curve::Constant(2)))
      .State("Rest", AnimationClip::Loop(1).Pose("Leg", Channel::MoveZ, Curve::Constant(4)))
      .From("Stride", "Rest", When::True("resting"), 1)
      .FromAny("Stride", When::Trigger("stride"))
      // Given after the transitions, and left by the one from any state all the same.
      .State("Sit");
  Animator& animator = figure.Add<Animator>(MakeAsset(graph));
  RunFrames(2);
  // The two MoveX tracks of the hand add up, 1 + 2 = 3, although tracks for the leg lie between
  // them.
  EXPECT_THAT(hand.shownPosition(), IsNear(Vec3(3, 0, 0)));
  EXPECT_THAT(hand.shownScale(), IsNear(Vec3(2)));
  EXPECT_THAT(leg.shownRotation() * kForward, IsNear(kRight));
  EXPECT_THAT(leg.shownScale(), IsNear(Vec3(1, 3, 1)));

  animator.SetBool("resting", true);
  RunSeconds(0.5f);
  // The new state's name is reported as soon as the fade begins. The values below are halfway: the
  // hand from 3 to 0, its scale from 2 to 1, the leg's turn from 90 to 0.
  EXPECT_EQ(animator.stateName(), "Rest");
  EXPECT_THAT(hand.shownPosition(), IsNear(Vec3(1.5f, 0, 0)));
  EXPECT_THAT(hand.shownScale(), IsNear(Vec3(1.5f)));
  EXPECT_THAT(leg.shownPosition(), IsNear(Vec3(0, 0, 2)));
  EXPECT_THAT(leg.shownRotation() * kForward, IsNear(FromEuler({0, 45, 0}) * kForward));
  EXPECT_THAT(leg.shownScale(), IsNear(Vec3(1, 2, 1)));
  RunSeconds(1);
  EXPECT_THAT(hand.shownPosition(), IsNear(Vec3(0)));
  EXPECT_THAT(leg.shownPosition(), IsNear(Vec3(0, 0, 4)));
  EXPECT_THAT(leg.shownScale(), IsNear(Vec3(1)));

  animator.Play("Sit");
  animator.SetTrigger("stride");
  RunFrames(1);
  EXPECT_EQ(animator.stateName(), "Stride");
  // The transition has no fade time, so the full offset shows after a single frame.
  EXPECT_THAT(hand.shownPosition(), IsNear(Vec3(3, 0, 0)));
}

TEST_F(AnimatorTest, AValueThatTheCurveHoldsIsSetOnceEachTimeTheStateBegins) {
  std::vector<float> set;
  const auto record = [&](SceneObject&, float value) { set.push_back(value); };
  AnimatorGraph graph;
  graph.State("Glow", AnimationClip::Loop(1).Value("Arm", record, {{0, 0}, {0.02f, 1}}))
      .State("Flicker", AnimationClip::Loop(1)
                            .Value("Arm", record, {{0, 0}, {1, 1}})
                            .Value("Arm", record, Curve::Constant(5)))
      // More floats than the animator keeps inline.
      .Parameter("Warmth")
      .Parameter("Hue")
      .Parameter("Flare");
  SceneObject& lamp = SceneObject::Create("Lamp");
  lamp.AddChild("Arm");
  Animator& glow = lamp.Add<Animator>(MakeAsset(graph));
  glow.SetFloat("Flare", 3);
  RunFrames(5);
  // The curve reaches 1 after two frames and stays there, so the remaining three frames set
  // nothing.
  EXPECT_THAT(set, testing::ElementsAre(0.5f, 1));
  EXPECT_EQ(glow.GetFloat("Flare"), 3);
  glow.Play("Glow");
  RunFrames(3);
  // Playing the state again starts the clip over, even though it was already the current one.
  EXPECT_THAT(set, testing::ElementsAre(0.5f, 1, 0.5f, 1));

  // The track that holds its value still has the last word over the one beside it.
  glow.Play("Flicker");
  // Cleared after Play, so that only what the two frames set is compared.
  set.clear();
  RunFrames(2);
  // The constant 5 is set again in each frame because the other track on the same target keeps
  // changing; set just once, it would be overwritten by 0.02.
  EXPECT_THAT(set,
              testing::ElementsAre(testing::FloatNear(0.01f, 1e-6f), 5, testing::FloatNear(0.02f, 1e-6f), 5));
}

}  // namespace
