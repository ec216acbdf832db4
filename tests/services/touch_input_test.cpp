/*
 * Drags a finger, then a mouse, sideways through the input and steps the world to see which swipe
 * the manager publishes. A move of 60 pixels in 0.2 s counts; one of 50 pixels, or one that takes
 * 0.4 s, does not.
 */
#include "services/touch/touch_input.h"

#include "support/world_test.h"

namespace {

using namespace Ostrel;

using TouchInputTest = WorldTest;

TEST_F(TouchInputTest, OnlyAQuickLongMoveIsASwipeForOneFrame) {
  struct Case {
    float dx;
    float seconds;
    std::string published;
  };
  const Case cases[] = {{-60, 0.2f, "right"}, {60, 0.2f, "left"}, {60, 0.4f, ""}, {50, 0.2f, ""}};
  const auto& tracker = TouchInput::Instance();
  const auto& manager = VirtualInputManager::Instance();

  for (const bool withMouse : {false, true}) {
    for (const auto& [dx, seconds, expected] : cases) {
      const Vec2 from(200, 200);
      const Vec2 to = from + Vec2(dx, 0);
      Input::MouseMove(from);
      withMouse ? Input::MouseButton(true) : Input::FingerDown(0, from);
      RunSeconds(seconds);
      withMouse ? Input::MouseMove(to) : Input::FingerMove(0, to);
      RunFrames();
      // The direction is expected while the finger is still down, even for the 0.4 s move that
      // ends as no swipe.
      if (std::abs(dx) > 50) {
        EXPECT_THAT(manager.SwipeDirection, IsNear(Normalized(to - from)));
      }

      withMouse ? Input::MouseButton(false) : Input::FingerUp(0, to);
      std::string published;
      for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        // Joining five frames also checks the length: a flag up for two of them would give
        // "rightright".
        published += manager.SwipeRight ? "right" : manager.SwipeLeft ? "left" : "";
      }
      EXPECT_EQ(published, expected) << dx << " pixels in " << seconds << " s, mouse: " << withMouse;
      EXPECT_EQ(manager.SwipePosition, Vec2());
      EXPECT_TRUE(tracker.touches.empty());
    }
  }
}

}  // namespace
