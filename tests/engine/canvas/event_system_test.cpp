/*
 * Sends fingers and a mouse at a small tree of panel, button and face, and checks which pointer
 * events arrive and in what order. Only the face has a graphic to be hit, while the Recorder sits
 * on the button above it, so what it hears has travelled up from the face. The button reaches 50
 * pixels to each side of the middle and the panel 150.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/inspection.h"
#include "engine/input/input.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each event as a word, so that one string shows both which events came and their
// order. A release tells whether it ended a drag.
struct Recorder final : Component, PointerHandler {
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent& event) override { heard += event.dragging ? "dragged " : "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }

  // Leaves the record empty, so each check sees only what came since the last one.
  std::string Take() { return std::exchange(heard, ""); }

  std::string heard;
};

class EventSystemTest : public CanvasTest {
 protected:
  EventSystemTest() { face.Add<Graphic>(); }

  SceneObject& panel = AddBox(root, "Panel", {600, 600});
  SceneObject& button = AddBox(panel, "Button", {200, 200});
  SceneObject& face = AddBox(button, "Face", {200, 200});
  Recorder& recorder = button.Add<Recorder>();
};

TEST_F(EventSystemTest, AClickIsAPressAndReleaseOnOneObjectWithoutADrag) {
  // Both releases are still over the button. Nine pixels count as a click, but thirty turn the
  // press into a drag, which takes the click away.
  Drag(kMiddle, kMiddle + Vec2(9, 0));
  EXPECT_EQ(recorder.Take(), "enter down up click exit ");
  Drag(kMiddle, kMiddle + Vec2(30, 0));
  EXPECT_EQ(recorder.Take(), "enter down dragged exit ");
  // The button's edge is at 50. Four pixels are too few for a drag, but leaving before the release
  // costs the click. The way back has no press on the button, so it hears neither down nor up.
  Drag(kMiddle + Vec2(48, 0), kMiddle + Vec2(52, 0));
  EXPECT_EQ(recorder.Take(), "enter down exit up ");
  Drag(kMiddle + Vec2(52, 0), kMiddle + Vec2(48, 0));
  EXPECT_EQ(recorder.Take(), "enter exit ");
}

TEST_F(EventSystemTest, TheMouseStaysOverWhatItHasClicked) {
  Input::MouseMove(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(recorder.Take(), "enter down up click ");
  // A lifted finger is gone and brings an exit, but the mouse is still there until it moves away.
  Input::MouseMove({0, 0});
  RunFrames();
  EXPECT_EQ(recorder.Take(), "exit ");
}

TEST_F(EventSystemTest, AnInterruptedPressLeavesBeforeItIsReleased) {
  const std::function<void()> interruptions[] = {Input::CancelFingers, [] {
                                                   EventSystem& events = *EventSystem::Current();
                                                   events.SetEnabled(false);
                                                   events.SetEnabled(true);
                                                 }};
  for (const auto& interrupt : interruptions) {
    Input::FingerDown(0, kMiddle);
    RunFrames();
    interrupt();
    // The finger lifts after the interruption, and that must not complete the old press as a
    // click.
    Input::FingerUp(0, kMiddle);
    RunFrames(2);
    EXPECT_EQ(recorder.Take(), "enter down exit up ");
  }
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObject) {
  panel.Add<Graphic>();
  panel.Add<Button>().onClick.Subscribe([&] { panel.DestroyImmediate(); });
  // The Recorder comes after the Button on the same object, so the panel goes while a click is
  // being handed out. Button, face and recorder go with it and must not be used after the tap.
  panel.Add<Recorder>();
  Tap(kMiddle + Vec2(100, 0));
  EXPECT_THAT(EventSystem::Raycast(kMiddle), IsEmpty());
}

TEST_F(EventSystemTest, HitTestsHeedScaleRotationMarginsAndMasks) {
  const auto hits = [&](Vec2 offset) { return !EventSystem::Raycast(kMiddle + offset).empty(); };
  button.SetLocalScale({1, 1, 0});
  EXPECT_TRUE(hits({45, 45}));
  button.SetLocalEulerAngles({0, 0, 45});
  EXPECT_FALSE(hits({45, 45}));
  // Turned by 45 degrees, the square's corner reaches about 70 pixels along the axis, but its side
  // is only 50 away on the diagonal, where (45, 45) is 64 out.
  EXPECT_TRUE(hits({65, 0}));
  // The margin adds 200 pixels around the face. The mask then cuts hits off at 150, until a canvas
  // with its own sorting lifts the button out of it.
  face.Get<Graphic>()->raycastMargin = Insets::All(400);
  EXPECT_TRUE(hits({160, 0}));
  panel.Add<RectMask>();
  EXPECT_FALSE(hits({160, 0}));
  button.Add<Canvas>().overrideSorting = true;
  EXPECT_TRUE(hits({160, 0}));
  button.SetLocalScale({0, 1, 1});
  EXPECT_FALSE(hits({0, 0}));
}

TEST_F(EventSystemTest, SortingAndGroupsDecideWhoIsReached) {
  SceneObject& cover = AddStretched(AddTestCanvas(1), "Cover");
  cover.Add<Graphic>();
  // Hits are listed from the top down, and the canvas with the higher order comes first.
  EXPECT_THAT(EventSystem::Raycast(kMiddle), ElementsAre(&cover, &face));
  EXPECT_THAT(LiveControls(), IsEmpty());

  cover.Add<CanvasGroup>().blocksRaycasts = false;
  EXPECT_THAT(LiveControls(), ElementsAre(testing::Field(&LiveControl::object, &button)));

  panel.Add<CanvasGroup>().interactable = false;
  Tap(kMiddle);
  // A group that is not interactable is still hit and still hides what is below, but its handlers
  // hear nothing, not even an enter.
  EXPECT_THAT(EventSystem::Raycast(kMiddle), ElementsAre(&face));
  EXPECT_EQ(recorder.Take(), "");

  root.Get<Canvas>()->SetEnabled(false);
  EXPECT_THAT(EventSystem::Raycast(kMiddle), IsEmpty());
}

}  // namespace
