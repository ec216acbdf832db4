/*
 * Draws the showcase scene without a window and looks at the pixels. The first picture is judged
 * only by the strongest colour at a few points, which leaves room for small differences in
 * shading. The second, from a new world with instancing off, must equal the first in every pixel.
 */
#include "engine/host/offscreen_renderer.h"

#include <cstdlib>

#include "engine/render/renderer.h"
#include "showcase.h"
#include "support/world_test.h"

namespace {

class OffscreenRendererTest : public WorldTest {
 protected:
  Texture CaptureShowcase() {
    BuildShowcase();
    // The model turns and the particles fly, so two pictures can match only if they are taken
    // after the same time.
    RunSeconds(1.3f);
    return renderer_.Capture();
  }

  // 'r', 'g' or 'b'.
  static char StrongestChannel(const Texture& picture, int x, int y) {
    // Pixels lie row by row with red in the lowest byte. at() throws if the point is past the end.
    const std::uint32_t pixel = picture.pixels.at(y * picture.width() + x);
    // Pairs compare by value first, so the letter of the largest channel wins: the ground's 0x30,
    // 0x60, 0x30 gives 'g'.
    return std::max({std::pair(pixel & 0xff, 'r'), std::pair(pixel >> 8 & 0xff, 'g'),
                     std::pair(pixel >> 16 & 0xff, 'b')})
        .second;
  }

  OffscreenRenderer renderer_;
};

TEST_F(OffscreenRendererTest, DrawsTheSameSceneInANewWorldAndWithoutInstancing) {
  const Texture picture = CaptureShowcase();
  EXPECT_EQ(StrongestChannel(picture, 270, 465), 'r') << "the model";
  EXPECT_EQ(StrongestChannel(picture, 440, 95), 'r') << "its preview";
  EXPECT_EQ(StrongestChannel(picture, 508, 168), 'g') << "the ground, through the preview's corner";
  EXPECT_EQ(StrongestChannel(picture, 130, 890), 'b') << "the button";
  EXPECT_EQ(StrongestChannel(picture, 130, 835), 'g') << "the ground, where the list is clipped";
  // For a person to look at, as the end-to-end tests' screenshots are.
  if (const char* folder = std::getenv("BULWARK_SHOTS"))
    renderer_.SavePng(std::filesystem::path(folder) / "showcase.png");

  Restart();
  Graphics::SetSupportsInstancing(false);
  EXPECT_TRUE(CaptureShowcase().pixels == picture.pixels);
}

TEST_F(OffscreenRendererTest, SavesAPngOrSaysWhyNot) {
  renderer_.SavePng(saveFolder() / "shot.png");
  EXPECT_THAT(ReadFile(saveFolder() / "shot.png").value_or(""), testing::StartsWith("\x89PNG"));
  // The folder above the file is not made on the way, so saving there throws.
  EXPECT_THROW(renderer_.SavePng(saveFolder() / "missing" / "shot.png"), std::runtime_error);
}

}  // namespace
