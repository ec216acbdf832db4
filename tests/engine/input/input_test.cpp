/*
 * Sends raw finger and key input between frames and checks what each frame then shows. Input waits
 * in a queue until a frame takes it in, and a finger goes through one phase per frame, so that a
 * quick tap is not lost.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

namespace {

using enum Touch::Phase;
using InputTest = WorldTest;

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen) {
  Input::FingerDown(3, {10, 10});
  Input::FingerMove(3, {12, 10});
  Input::FingerUp(3, {15, 10});
  Input::FingerDown(3, {50, 50});
  EXPECT_TRUE(Input::Touches().empty());

  // The move to x = 12 is folded into the end of the tap, whose delta is the whole way, 15 - 10 =
  // 5. The second tap begins a frame later, and with nothing more sent the finger is then
  // stationary.
  const Touch expected[] = {
      {3, Began, {10, 10}}, {3, Ended, {15, 10}, {5, 0}}, {3, Began, {50, 50}}, {3, Stationary, {50, 50}}};
  for (const Touch& touch : expected) {
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, touch.phase);
    EXPECT_EQ(Input::Touches()[0].position, touch.position);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, touch.deltaPosition);
  }
}

TEST_F(InputTest, AKeyLastsOneFrameAndCaptureAsLongAsItsOwner) {
  auto dialog = std::make_unique<Tracked>();
  // Nothing releases the capture by hand: it ends with the dialog. Until then neither the key nor
  // the finger can be seen by others.
  Input::CaptureFor(*dialog);
  Input::PressKey(Key::Escape);
  Input::FingerDown(0, {1, 1});
  RunFrames();
  EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
  EXPECT_TRUE(Input::Touches().empty());

  dialog.reset();
  Input::PressKey(Key::Escape);
  RunFrames();
  EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
  RunFrames();
  EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
}

}  // namespace
