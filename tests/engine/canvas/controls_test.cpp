/*
 * Drives a scroll view and a dropdown with simulated fingers and a mouse, then checks offsets,
 * shown texts and reported events. Gestures are in screen pixels and layout is in canvas units,
 * two to a pixel, so a drag of 100 pixels scrolls by 200 units.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/input/input.h"

namespace {

using testing::ElementsAre;

// Twenty rows of 100 units in a view of 400.
class ScrollViewTest : public CanvasTest {
 protected:
  // The content hangs from the top edge and grows downwards as the stack fits its height. Twenty
  // rows make 2000 units, so in a view of 400 the offset runs from 0 at the top to 1600 at the
  // end.
  ScrollViewTest() {
    RectOf(rows).SetAnchors(Anchor::kTop, Anchor::kTop);
    RectOf(rows).SetPivot(Anchor::kTop);
    rows.Add<StackLayout>(Axis::Vertical).fitHeight = true;
    view.content = RectOf(rows);
    for (int i = 0; i < 20; ++i) {
      SceneObject& row = AddBox(rows, "Row", {400, 100});
      row.Add<Text>(std::to_string(i)).raycastTarget = true;
      row.Add<Button>().onClick.Subscribe([this, i] { clicked.push_back(i); });
    }
  }

  float offset() { return RectOf(rows).anchoredPosition().y; }

  // The view must be declared before the rows, since members are initialized in this order and the
  // rows are its children.
  ScrollView& view = AddBox(root, "View", {400, 400}).Add<ScrollView>();
  SceneObject& rows = AddBox(view.object(), "Rows", {400, 0});
  std::vector<int> clicked;
};

TEST_F(ScrollViewTest, FollowsADragThatBeginsOnAButtonWithoutClickingIt) {
  Drag(kMiddle, kMiddle + Vec2(0, 100), 10, 40);
  RunSeconds(1);
  EXPECT_NEAR(offset(), 200, 0.1f);
  EXPECT_THAT(ShownTexts(), ElementsAre("2", "3", "4", "5"));
  TapText("4");
  // A click on the button where the drag began would stand here before the 4.
  EXPECT_THAT(clicked, ElementsAre(4));
}

TEST_F(ScrollViewTest, GlidesOnAndSpringsBackWhileTheGameIsPaused) {
  Time::SetScale(0);
  Drag(kMiddle, kMiddle + Vec2(0, 50));
  RunSeconds(3);
  // The finger moved the rows by only 100 units. The rest is glide, which runs on although game
  // time stands still.
  EXPECT_GT(offset(), 300);

  Drag(kMiddle, kMiddle + Vec2(0, 400), 5);
  RunSeconds(2);
  EXPECT_NEAR(offset(), 1600, 0.01f);

  view.SetNormalizedPosition({0, 1});
  Drag(kMiddle, kMiddle - Vec2(0, 100), 10, 40);
  // The finger pulls 200 units beyond the top, but the rows give way by less than that.
  EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
  RunSeconds(1);
  EXPECT_NEAR(offset(), 0, 0.01f);
}

TEST_F(ScrollViewTest, IsPositionedBeforeItsFirstLayoutAndByTheWheel) {
  view.SetNormalizedPosition({0, 0});
  // No frame has run since the rows were added, so setting the position has to work out the
  // content's height first.
  EXPECT_EQ(offset(), 1600);
  Input::MouseMove(kMiddle);
  Input::MouseWheel(100);
  RunFrames();
  EXPECT_EQ(view.normalizedPosition().y, 1);
}

using DropdownTest = CanvasTest;

TEST_F(DropdownTest, OpensWhereThereIsRoomAndClosesOnTheNextTap) {
  // The control's lower edge is at -930 and the canvas ends at -960. With 30 units left below, the
  // list has to open upwards.
  SceneObject& control = AddBox(root, "Dropdown", {400, 100}, {0, -880});
  auto& dropdown = control.Add<Dropdown>();
  dropdown.caption = control.Add<Text>();
  dropdown.caption->raycastTarget = true;
  dropdown.options = {"Rank", "Level"};
  dropdown.listTemplate = MakeTemplate("List", [](SceneObject& list) { list.Add<Shape>(); });
  dropdown.itemTemplate =
      MakeTemplate("Item", [](SceneObject& item) { AddStretched(item, "Label").Add<Text>(); });
  std::vector<int> changes;
  dropdown.onValueChanged.Subscribe([&](int value) { changes.push_back(value); });

  Tap(control);
  EXPECT_THAT(ShownTexts(), ElementsAre("Rank", "Rank", "Level"));
  Tap(kMiddle);
  EXPECT_FALSE(dropdown.isOpen());

  Tap(control);
  // This is 100 units above the control's centre, on the lowest item of the list, which is the
  // last option.
  Tap(ScreenCenterOf(control) + Vec2(0, 50));
  EXPECT_THAT(ShownTexts(), ElementsAre("Level"));
  dropdown.SetValue(7);
  // Only the tap is reported. The 7 lies beyond the two options and adds no event.
  EXPECT_THAT(changes, ElementsAre(1));
}

}  // namespace
