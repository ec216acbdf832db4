/*
 * Checks how a text reads its markup, breaks and shrinks its lines, finds links and counts as
 * visible. Expected sizes come mostly from measuring another text, so they do not depend on the
 * exact widths of the font. Preferred sizes are in canvas units, while bounds and link points are
 * in screen pixels, half as many.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/inspection.h"

namespace {

using testing::ElementsAre;
using TextTest = CanvasTest;

TEST_F(TextTest, TagsGoAndBrokenMarkupShows) {
  // Known tags vanish even when wrongly nested or left open. A tag that is unknown, unfinished,
  // has a bad value or closes nothing is shown as written, and each broken byte becomes one
  // replacement character.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a<color=red>b</b>c</color><br><size=50%>d", "abc\nd"},
      {"<color=#ffa31fff>é</color><link=\"terms\">x</link>", "éx"},
      {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
      {"</b><i><color=#12>a<size=nan><b", "</b><i><color=#12>a<size=nan><b"},
      {"a\xff\xc3", "a\ufffd\ufffd"},
  };
  auto& text = root.AddChild("Text").Add<Text>();
  for (const auto& [markup, plain] : cases) {
    text.text = markup;
    EXPECT_EQ(text.PlainText(), plain);
  }
}

TEST_F(TextTest, WrapsAtWordsAndFitsTheSizeThatItPrefers) {
  auto& text = root.AddChild("Text").Add<Text>("Hold the wall", 40);
  const Vec2 line = text.PreferredSize();
  // A box of exactly the preferred size must hold the text, without a rounding error that wraps
  // the last word.
  text.rectTransform().SetSizeDelta(line);
  EXPECT_FALSE(text.Overflows());

  // One unit too narrow, the last word moves down. The size is then that of "Hold the", the wider
  // line, at twice the height.
  const Vec2 wrapped = text.PreferredSize(line.x - 1);
  text.text = "Hold the";
  EXPECT_THAT(wrapped, IsNear(text.PreferredSize() * Vec2(1, 2)));
  // With no width at all even words are split, which makes far more lines than the three words.
  EXPECT_GT(text.PreferredSize(0).y, 6 * line.y);
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
  auto& text = AddBox(root, "Text", {200, 400}).Add<Text>("Reinforcements", 60);
  text.minFontSize = 20;
  // The box is 100 pixels wide. The word nearly fills it on one line, so it was made smaller and
  // not split.
  EXPECT_NEAR(text.ScreenBounds().width(), 98, 2);
  EXPECT_LT(text.ScreenBounds().height(), 20);

  text.wrap = false;
  text.minFontSize = 50;
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
  auto& text = AddBox(root, "Text", {800, 400})
                   .Add<Text>("<link=\"terms\">Terms</link><br>and<br><link=p>Privacy", 40);
  text.alignment = Anchor::kTopRight;
  const Vec2 corner = text.rectTransform().ScreenRect().max;
  // A line is roughly 25 pixels high, so 10, 35 and 60 below the corner fall on the three lines.
  // The last point is level with the first link but left of its letters.
  EXPECT_EQ(text.LinkAt(corner - Vec2(10, 10)), "terms");
  EXPECT_EQ(text.LinkAt(corner - Vec2(10, 35)), std::nullopt);
  EXPECT_EQ(text.LinkAt(corner - Vec2(10, 60)), "p");
  EXPECT_EQ(text.LinkAt(corner - Vec2(200, 10)), std::nullopt);
}

TEST_F(TextTest, OnlyWhatAPlayerCouldReadIsVisible) {
  const auto add = [&](const char* text, Vec2 position = {}) -> SceneObject& {
    return AddBox(root, "Text", {400, 100}, position).Add<Text>(text).object();
  };
  // Later siblings are drawn above earlier ones, so the order of these calls matters. The cover
  // hides only the text added before it, and the half transparent shape leaves the one beneath it
  // readable.
  add("covered");
  AddStretched(root, "Cover").Add<Image>().solid = true;
  add("<b>dimmed</b>");
  AddStretched(root, "Dim").Add<Shape>(ShapeStyle{Color::Black().WithAlpha(0.5f)});
  add("");
  add("parked", {-3000, 0});
  add("flat").SetLocalScale({0, 1, 1});
  add("shrunk").SetPoseOffset({.scale = Vec3(0)});
  SetOpacity(add("faded"), 0);
  EXPECT_THAT(ShownTexts(), ElementsAre("dimmed"));
}

}  // namespace
