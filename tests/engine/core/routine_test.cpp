/*
 * Starts coroutines on a component and checks when each kind of wait resumes and what ends a
 * routine early. The routines are members of the fixture and leave their traces in notes and
 * count, which the tests compare after stepping the world. Starting a routine runs it up to its
 * first wait, so the frame counts below begin from there.
 */
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public WorldTest {
 public:
  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }

  Routine Count(std::function<void()> eachFrame) {
    // count rises only when the wait has resumed, so it tells how many frames the routine has gone
    // on for.
    for (;; ++count) {
      eachFrame();
      co_await NextFrame();
    }
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  Routine Await(Routine inner) {
    // The inner routine is moved into the wait, and "outer" follows only if it ran to its end.
    co_await std::move(inner);
    notes.push_back("outer");
  }

  Component& NewOwner() { return SceneObject::Create("owner").Add<Component>(); }

  std::vector<std::string> notes;
  int count = 0;
};

TEST_F(RoutineTest, EachWaitEndsAtItsPointOfTheFrame) {
  Component& owner = NewOwner();
  owner.StartRoutine(NoteAfter(EndOfFrame(), "end"));
  owner.StartRoutine(Await(NoteAfter(NextFrame(), "frame")));
  owner.StartRoutine(NoteAfter(NextFixedStep(), "fixed"));
  // The routines were started in another order than the expected one, so the order of the notes
  // comes from the points of the frame.
  world().Step(Time::kFixedStep, [&] { notes.push_back("draw"); });
  EXPECT_THAT(notes, ElementsAre("fixed", "frame", "outer", "draw", "end"));
}

TEST_F(RoutineTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  Component& owner = NewOwner();
  owner.StartRoutine(NoteAfter(Seconds(1.5f), "game"));
  owner.StartRoutine(NoteAfter(RealSeconds(1), "real"));
  Time::SetScale(0);
  RunSeconds(1);
  Time::SetScale(1.5f);
  // The second at scale 0 added no game time. Now 0.99 s at 1.5 makes 1.485 s, just short of the
  // 1.5 s waited for.
  RunSeconds(0.99f);
  EXPECT_THAT(notes, ElementsAre("real"));
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, EndsWithItsOwnerFromOutsideOrInside) {
  const std::function<void(Component&)> endings[] = {
      [](Component& owner) { owner.StopAllRoutines(); },
      [](Component& owner) { owner.object().SetActive(false); },
      [](Component& owner) { owner.object().DestroyImmediate(); },
  };
  for (const auto& end : endings) {
    for (const bool fromInside : {false, true}) {
      Component& owner = NewOwner();
      count = 0;
      const auto eachFrame = [&] {
        // Here the routine ends its own owner while it is running. count is 2 in the second frame,
        // and the wait that follows must not resume.
        if (fromInside && count == 2) end(owner);
      };
      const RoutineHandle routine = owner.StartRoutine(Await(Count(eachFrame)));
      RunFrames(2);
      if (!fromInside) end(owner);
      RunFrames(3);
      EXPECT_EQ(count, 2);
      EXPECT_FALSE(routine.running());
    }
  }
  EXPECT_TRUE(notes.empty());
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndNoOther) {
  Component& owner = NewOwner();
  owner.StartRoutine(Await(Fail()));
  owner.StartRoutine(NoteAfter(NextFrame(), "other"));
  // Disabling the component, unlike deactivating its object, leaves its routines running, so
  // "other" is still noted.
  owner.SetEnabled(false);
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
  EXPECT_THAT(notes, ElementsAre("other"));
}

}  // namespace
