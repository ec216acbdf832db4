/*
 * Checks what the canvas draws by reading its draw list, without a graphics device. PixelAt lays
 * out the canvas, fills the list and blends the triangles over one point in drawing order, while
 * other tests count vertices or look at their colours. Offsets given to PixelAt are in pixels from
 * the middle of the screen with y upwards, but boxes are sized in canvas units, so a box of 200
 * reaches 50 pixels to each side.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/drawing/picture_cache.h"
#include "engine/render/canvas_draw_list.h"

namespace {

// Red on the left and blue on the right.
constexpr std::string_view kFlag =
    R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" viewBox="0 0 40 20">
  <rect width="40" height="20" fill="#00f"/><rect width="20" height="20" fill="#f00"/></svg>)";
constexpr std::uint32_t kRed = Color::Red().Packed();
constexpr std::uint32_t kBlue = Color::Blue().Packed();

// Twice the signed area of the triangle that two edges span. The sign tells which way it winds.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

class DrawingTest : public CanvasTest {
 protected:
  // The picture has to be on disk before a test body loads it by name.
  DrawingTest() { WriteDataFile("Art/Flag.svg", kFlag); }

  // What the draw list puts at a point near the middle of a pixel, counted from the middle of the screen.
  std::uint32_t PixelAt(Vec2 offset) {
    // Tests change objects and look at once, without running a frame, so the layout is brought up
    // to date here.
    Canvas::ForceUpdateLayout();
    FillCanvasDrawList(list);
    // The point is slightly off the pixel's centre, by a different amount in x and y. On an edge
    // shared by two triangles both would count, and a translucent colour would be blended twice.
    const Vec2 point = kMiddle + offset + Vec2(0.5003f, 0.5001f);
    Vec4 pixel(0);
    for (const auto& batch : list.batches) {
      for (std::uint32_t i = 0; i < batch.indexCount && batch.clip.Contains(point); i += 3) {
        const Vec4 color = Shade(*batch.texture, &list.indices[batch.firstIndex + i], point);
        // Colours are premultiplied by alpha, so the new one is added whole and only what lies
        // below is weakened. Triangles later in the list end up on top.
        pixel = color + pixel * (1 - color.w);
      }
    }
    // Rounding to steps of 0.02 absorbs small errors of interpolation, so tests can compare packed
    // colours exactly. Expected channels should be multiples of that step, as 0.3 and 0.5 are.
    return glm::packUnorm4x8(glm::round(pixel * 50.0f) / 50.0f);
  }

  CanvasDrawList list;

 private:
  // Gives the colour that one triangle adds at the point, or a clear one where the triangle does
  // not cover it. The vertex colour is multiplied by the nearest texel, without filtering.
  Vec4 Shade(const Texture& texture, const std::uint32_t* triangle, Vec2 point) const {
    // The remainder lets the code below ask for corners 3 and 4, which are 0 and 1 again.
    const auto corner = [&](int i) { return list.vertices.at(triangle[i % 3]); };
    const float area =
        Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    Vec2 uv;
    Vec4 color(0);
    for (int i = 0; i < 3; ++i) {
      // A corner's weight is the share of the area that lies opposite to it. Dividing by the
      // signed area makes the weights positive inside for either winding, and a triangle without
      // area is turned away before its quotient is used.
      const float weight = Cross(corner(i + 1).position - point, corner(i + 2).position - point) / area;
      if (area == 0 || weight < 0) return Vec4(0);
      uv += corner(i).uv * weight;
      color += glm::unpackUnorm4x8(corner(i).color) * weight;
    }
    const glm::ivec2 texel = uv * Vec2(texture.width(), texture.height());
    return color * glm::unpackUnorm4x8(texture.pixels.at(texel.y * texture.width() + texel.x));
  }
};

TEST_F(DrawingTest, AShapeHasSharpSidesRoundCornersAndABorderInside) {
  // An offset of 0.6 units is 0.3 pixels, yet the side must be sharp: pixel 50 stays empty. The
  // border of 4 units fills pixels 49 and 48, and the red starts at 47.
  AddBox(root, "Shape", {200, 200}, {0.6f, 0})
      .Add<Shape>(
          ShapeStyle{.top = Color::Red(), .radius = 40, .borderWidth = 4, .borderTop = Color::Blue()});
  EXPECT_EQ(PixelAt({50, 0}), 0);
  EXPECT_EQ(PixelAt({49, 0}), kBlue);
  EXPECT_EQ(PixelAt({48, 0}), kBlue);
  EXPECT_EQ(PixelAt({47, 0}), kRed);
  // The corner's radius is 20 pixels around (30, 30). This point is almost 25 away from there, so
  // it is outside.
  EXPECT_EQ(PixelAt({47, 47}), 0);
  EXPECT_EQ(PixelAt({10, 40}), kRed);
}

// A shape that stands still is not worked out again, so each thing that it depends on must show at once.
TEST_F(DrawingTest, AShapeShowsEachChangeInTheNextFrame) {
  auto& shape = AddBox(root, "Shape", {100, 100}).Add<Shape>(ShapeStyle{.top = Color::Red(), .radius = 10});
  const auto expect = [&](Vec2 at, std::uint32_t expected) {
    // The second frame reuses what the first one painted.
    EXPECT_EQ(PixelAt(at), expected);
    EXPECT_EQ(PixelAt(at), expected);
  };
  expect({0, 0}, kRed);
  shape.style.top = Color::Blue();
  expect({0, 0}, kBlue);
  shape.style.radius = 50;
  expect({45, 45}, 0);
  shape.color = Color::Red();
  // The tint multiplies the style's colour channel by channel, and red times blue leaves opaque
  // black.
  expect({0, 0}, Color::Black().Packed());
  RectOf(shape.object()).SetAnchoredPosition({100, 0});
  // Moved by 50 pixels, the box covers 25 to 75 and misses the middle. At 300 units wide it covers
  // -25 to 125 and reaches it again.
  expect({0, 0}, 0);
  RectOf(shape.object()).SetSizeDelta({300, 100});
  expect({0, 0}, Color::Black().Packed());
  SetOpacity(shape.object(), 0.5f);
  expect({0, 0}, Color{0, 0, 0, 0.5f}.Packed());
}

TEST_F(DrawingTest, PicturesFitTheirRectangle) {
  auto& image = AddBox(root, "Image", {200, 200}).Add<Image>(Sprite::Load("Flag", {.left = 21, .right = 1}));
  EXPECT_EQ(image.sprite->size(), Vec2(40, 20));
  EXPECT_EQ(PixelAt({-20, 20}), kRed);
  // The flag is twice as wide as high, so whole in a square of 100 pixels it is 50 high and ends
  // 25 from the middle.
  EXPECT_EQ(PixelAt({-20, 30}), 0);
  image.fit = Image::Fit::Cover;
  // To cover the square, the flag grows to 200 by 100 pixels and is cut off at the sides, so a
  // point near the top edge is now painted.
  EXPECT_EQ(PixelAt({20, 45}), kBlue);
  image.fit = Image::Fit::Sliced;
  EXPECT_EQ(PixelAt({-45, 0}), kRed);
  // The left border takes in all 20 red units and one blue one, so the stretched middle is blue.
  // If the whole flag were stretched, red would reach the centre and this point would be red.
  EXPECT_EQ(PixelAt({-30, 0}), kBlue);
  image.material = ImageMaterial::Greyscale;
  EXPECT_EQ(PixelAt({-45, 0}), (Color{0.3f, 0.3f, 0.3f}.Packed()));
}

TEST_F(DrawingTest, FillsShowTheirShare) {
  using enum Image::Fill;
  // The quarters that show, clockwise from the upper right.
  const std::tuple<Image::Fill, float, std::string> cases[] = {
      {FromLeft, 0.5f, "..##"},   {FromBottom, 0.5f, ".##."},        {Clockwise, 0, "...."},
      {Clockwise, 0.25f, "#..."}, {CounterClockwise, 0.25f, "...#"}, {Clockwise, 0.8f, "###."},
      {Clockwise, NAN, "...."},   {CounterClockwise, 0.8f, ".###"},  {Clockwise, 1, "####"}};
  auto& image = AddBox(root, "Image", {200, 200}).Add<Image>();
  image.solid = true;
  // A radius of half the side makes the box a disc, so the fills are tried on a rounded shape too.
  image.cornerRadius = 100;
  for (const auto& [fill, amount, expected] : cases) {
    image.fill = fill;
    image.fillAmount = amount;
    std::string shown;
    // The points are off the diagonals. Clockwise, 0.8 ends at 288 degrees from the top, and the
    // upper left point lies at about 319, so it stays empty.
    for (const Vec2& at : {Vec2(20, 22), Vec2(20, -22), Vec2(-20, -22), Vec2(-20, 22)})
      shown += PixelAt(at) ? '#' : '.';
    EXPECT_EQ(shown, expected) << amount;
  }
}

TEST_F(DrawingTest, NothingIsDrawnBehindAnOpaquePictureOrFarOutsideAMask) {
  root.AddChild("Hidden").Add<Text>("Hidden");
  auto& backdrop = AddStretched(root, "Backdrop").Add<Image>(Sprite::Load("Flag"));
  backdrop.fit = Image::Fit::Stretch;
  SceneObject& mask = AddBox(root, "Mask", {100, 100}).Add<RectMask>().object();
  AddBox(mask, "Outside", {100, 100}, {200, 0}).Add<Shape>();
  FillCanvasDrawList(list);
  EXPECT_TRUE(list.coversScreen);
  // One rectangle is left, the backdrop's. The text beneath it and the shape that the mask cuts
  // away add no vertices.
  EXPECT_EQ(list.vertices.size(), 4);

  // A cover that lets a little through no longer hides what is behind it.
  SetOpacity(backdrop.object(), 0.9f);
  FillCanvasDrawList(list);
  EXPECT_FALSE(list.coversScreen);

  // Of two covers, the upper one leaves out the other too.
  SetOpacity(backdrop.object(), 1);
  auto& front = AddStretched(root, "Front").Add<Image>();
  front.solid = true;
  front.color = Color::Green();
  FillCanvasDrawList(list);
  EXPECT_TRUE(list.coversScreen);
  ASSERT_EQ(list.vertices.size(), 4);
  EXPECT_EQ(list.vertices[0].color, Color::Green().Packed());
}

TEST_F(DrawingTest, ATextDrawsItsOutlineUnderItsGlyphsInTheColoursOfItsMarkup) {
  auto& text = AddBox(root, "Text", {600, 200}).Add<Text>("a <color=#ff0000>b</color>", 60);
  text.outlineWidth = 0.1f;
  // One colour for each glyph's rectangle, in the order that they are drawn.
  const auto drawn = [&] {
    FillCanvasDrawList(list);
    EXPECT_EQ(list.indices.size() * 4, list.vertices.size() * 6);  // and no room left over for the space
    std::vector<std::uint32_t> colors;
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) colors.push_back(list.vertices[i].color);
    return colors;
  };
  const std::uint32_t black = Color::Black().Packed();
  const std::uint32_t white = Color::White().Packed();
  // Both outlines come before both fills, so the outline of one glyph cannot lie over its
  // neighbour. The space has no rectangle.
  EXPECT_EQ(drawn(), (std::vector{black, black, white, kRed}));
  text.text = "ab";
  EXPECT_EQ(drawn(), (std::vector{black, black, white, white}));
  text.outlineWidth = 0;
  EXPECT_EQ(drawn(), (std::vector{white, white}));
}

TEST_F(DrawingTest, AZoomingTextAddsFewGlyphsToTheAtlas) {
  auto& text = root.AddChild("Text").Add<Text>("8", 80);
  for (int frame = 0; frame < 200; ++frame) {
    // The scale takes 200 different values from 1 to almost 2. A separate glyph picture for each
    // would change the atlas far more than 8 times.
    text.object().SetLocalScale(1 + float(frame) / 200);
    world().Step(kFrame, [&] { FillCanvasDrawList(list); });
  }
  EXPECT_LT(list.batches.at(0).texture->revision, 8);
}

TEST_F(DrawingTest, AFullAtlasStartsAfresh) {
  PictureCache pictures;
  const Bitmap large{1000, 1000, std::vector<std::uint32_t>(1000 * 1000)};
  const Asset<Sprite> flag = Sprite::Load("Flag");
  // The flag is stored before the large bitmaps fill the pages. If its entry outlived the reset,
  // the lookup below would return a texture that is no longer a page.
  pictures.Picture(*flag, 1, false);
  while (pictures.atlas.pageCount() < 4) pictures.atlas.Add(large);

  pictures.BeginFrame();
  EXPECT_TRUE(pictures.atlas.IsPage(pictures.Picture(*flag, 1, false).texture));
  EXPECT_EQ(pictures.atlas.pageCount(), 1);
}

TEST_F(DrawingTest, AMissingOrBrokenPictureWarnsOnce) {
  WriteDataFile("Art/Broken.svg", "<svg width=");
  for (const char* path : {"Missing", "Broken", "Missing"}) EXPECT_EQ(Sprite::Load(path), nullptr);
  // Three loads fail but only two paths are bad, so the second try of the same path must stay
  // quiet.
  EXPECT_EQ(TakeWarnings().size(), 2);
}

}  // namespace
