/*
 * Checks where anchors, stacks, grids and text fitters put rectangles, with numbers that can be
 * worked out by hand. Most tests build a tree, run one frame so that the layout settles, and then
 * compare sizes and positions. Sizes and local positions are in canvas units, while world
 * positions and screen rectangles are in pixels, at first half as many.
 */
#include "engine/canvas/canvas_test.h"

namespace {

using LayoutTest = CanvasTest;

Vec2 PositionOf(const SceneObject& object) { return object.localPosition(); }

TEST_F(LayoutTest, RectanglesFollowTheScreenAndTheirParents) {
  SceneObject& panel = AddStretched(root, "Panel");
  RectOf(panel).SetOffsets({40, 100}, {-40, -20});
  SceneObject& badge = AddBox(panel, "Badge", {100, 60}, {-10, -10});
  RectOf(badge).SetAnchors(Anchor::kTopRight, Anchor::kTopRight);
  RectOf(badge).SetPivot(Anchor::kTopRight);
  EXPECT_THAT(RectOf(panel).size(), IsNear(Vec2(1000, 1800)));
  // In pixels from the lower left: the panel's right side is at (1080 - 40) / 2 = 520 and the
  // badge 5 further in. Its top is at (1920 - 20) / 2 = 950, again less 5.
  EXPECT_THAT(badge.position(), IsNear(Vec3(515, 945, 0)));

  badge.SetPosition({505, 945, 0});
  // Ten pixels to the left are twenty units, so -10 becomes -30.
  EXPECT_THAT(RectOf(badge).anchoredPosition(), IsNear(Vec2(-30, -10)));

  world().platform.screenWidth = 1440;
  world().platform.screenHeight = 1920;
  RunFrames();
  // The width would allow a scale of 1.33 and the height allows 1. The smaller one holds, and the
  // canvas becomes 1440 units wide.
  EXPECT_EQ(root.Get<Canvas>()->scaleFactor(), 1);
  EXPECT_THAT(RectOf(badge).ScreenRect().max, IsNear(Vec2(1370, 1890)));
}

TEST_F(LayoutTest, APopupBuiltByItselfTakesItsAnchorsWhenParented) {
  SceneObject& popup = SceneObject::Create("Popup");
  popup.SetActive(false);
  popup.Add<Canvas>(5).overrideSorting = true;
  RectOf(popup).SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
  RectOf(popup).SetOffsets({0, 0}, {0, 0});
  SceneObject& dim = AddStretched(popup, "Dim");

  // The popup is inactive and no frame runs, yet its child must already have the size of the new
  // parent. Keeping the local pose keeps the anchors and offsets set above.
  popup.SetParent(&root, Keep::LocalPose);
  EXPECT_EQ(RectOf(dim).size(), Vec2(1080, 1920));
  EXPECT_EQ(RectOf(dim).ScreenRect(), (Rect{{0, 0}, {540, 960}}));
}

TEST_F(LayoutTest, ARowSharesWhatItsFixedChildrenLeave) {
  SceneObject& row = AddBox(root, "Row", {1000, 100});
  auto& layout = row.Add<StackLayout>(Axis::Horizontal, 20);
  layout.padding = Insets::Sides(30, 0);
  layout.alignment = Anchor::kTopLeft;
  SceneObject& icon = AddBox(row, "Icon", {100, 50});
  SceneObject& label = AddBox(row, "Label", {10, 100});
  SceneObject& badge = AddBox(row, "Badge", {40, 40}, {7, 7});
  label.Add<LayoutElement>().flexible = 1;
  badge.Add<LayoutElement>().ignoreLayout = true;
  RunFrames();
  // The row starts at -500. Padding of 30 and half the icon's width give -420, and alignment to
  // the top gives 50 - 25.
  EXPECT_THAT(PositionOf(icon), IsNear(Vec2(-420, 25)));
  // From 1000 units go 60 for padding, 100 for the icon and 20 for spacing. The badge is ignored
  // and takes no share.
  EXPECT_EQ(RectOf(label).width(), 820);
  EXPECT_EQ(PositionOf(badge), Vec2(7, 7));

  // What game code has moved stays until its place changes.
  icon.SetLocalPosition({0, 0, 0});
  // The label grows by the lost spacing, but the icon's own place is the same as before, so the
  // layout leaves it where it was moved.
  layout.spacing = 0;
  RunFrames();
  EXPECT_EQ(RectOf(label).width(), 840);
  EXPECT_EQ(PositionOf(icon), Vec2(0, 0));

  icon.SetActive(false);
  RunFrames();
  // An inactive child gives up its width: 1000 - 60 is left.
  EXPECT_EQ(RectOf(label).width(), 940);
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAfterATextGrows) {
  SceneObject* inner = &AddBox(root, "Outer", {400, 0});
  // Bound now, because the pointer moves one level inwards in each round while this keeps the
  // outermost object.
  SceneObject& outer = *inner;
  for (int depth = 0; depth < 4; ++depth) {
    auto& column = inner->Add<StackLayout>(Axis::Vertical);
    column.padding = Insets::All(10);
    column.stretchAcross = column.fitHeight = true;
    column.fitWidth = depth > 0;  // overruled by the group above
    inner = &AddStretched(*inner, "Inner");
  }
  auto& text = inner->Add<Text>("Short", 40);
  inner->Add<TextFitter>();
  RunFrames();
  const float line = RectOf(*inner).height();
  // Each of the four columns takes 20 units of padding from the width and adds 20 to the height,
  // hence 400 - 80 here and line + 80 below.
  EXPECT_NEAR(RectOf(*inner).width(), 320, 0.01f);
  EXPECT_NEAR(RectOf(outer).height(), line + 80, 0.01f);

  text.text = "A text that is far too long for a single line";
  // Widths are handed inwards and heights outwards. A single frame has to carry the new line count
  // through all four columns.
  RunFrames();
  EXPECT_GE(RectOf(*inner).height(), 2 * line);
  EXPECT_NEAR(RectOf(outer).height(), RectOf(*inner).height() + 80, 0.01f);
  EXPECT_FALSE(text.Overflows());
}

TEST_F(LayoutTest, AGridWrapsGrowsFromItsPivotAndCentresItsLastRow) {
  // Three cells of 100 and two gaps of 20 fill 340 exactly, so the fourth wraps. Two rows of 50
  // with a gap of 10 make 110.
  SceneObject& grid = AddBox(root, "Grid", {340, 0});
  RectOf(grid).SetPivot(Anchor::kTop);
  auto& layout = grid.Add<GridLayout>(Vec2(100, 50), Vec2(20, 10));
  layout.fitHeight = true;
  for (int i = 0; i < 4; ++i) AddBox(grid, "Cell", {1, 1});
  RunFrames();
  EXPECT_EQ(RectOf(grid).height(), 110);
  EXPECT_THAT(PositionOf(grid.child(2)), IsNear(Vec2(120, -25)));
  // Positions count from the pivot at the middle of the top edge: 170 - 50 = 120 to the side, and
  // 50 + 10 + 25 = 85 down.
  EXPECT_THAT(PositionOf(grid.child(3)), IsNear(Vec2(-120, -85)));

  layout.centerLastRow = true;
  RunFrames();
  EXPECT_THAT(PositionOf(grid.child(3)), IsNear(Vec2(0, -85)));

  while (grid.childCount() > 0) grid.child(0).DestroyImmediate();
  RunFrames();
  EXPECT_EQ(RectOf(grid).height(), 0);
}

}  // namespace
