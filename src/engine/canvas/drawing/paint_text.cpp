#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"

inline namespace Engine {
namespace {

using GlyphKey = PictureCache::GlyphKey;

constexpr float kSteps = GlyphKey::kSteps;
// Font sizes in pixels.
constexpr float kLargestRasterized = 256;
constexpr float kSmallestScaled = 16;
constexpr float kLargestWithShifts = 32;  // below it, whole pixels would space the letters unevenly

// Draws the glyphs of one text. Upright text at rest is rasterised at its very size and laid on the pixel
// grid. Any other is stretched from one of two sizes an octave, so that an animation does not flood the
// atlas.
class GlyphPainter {
 public:
  // `count` is the most glyphs that it is given.
  GlyphPainter(CanvasPainter& painter, Vec2 topLeft, float pixelsPerUnit, bool onGrid, std::size_t count)
      : painter_(painter), topLeft_(topLeft), pixelsPerUnit_(pixelsPerUnit), onGrid_(onGrid), left_(count) {}
  GlyphPainter(const GlyphPainter&) = delete;
  GlyphPainter& operator=(const GlyphPainter&) = delete;
  ~GlyphPainter() {
    if (texture_) painter_.EndRects();
  }

  // How far the glyphs that follow are outlined, as a share of their size.
  void Outline(float width) {
    outlineWidth_ = width;
    if (size_ > 0) outlineSteps_ = OutlineSteps();
  }

  void Paint(const TextLayout::Glyph& glyph, std::uint32_t color) {
    --left_;
    if (glyph.blank || !(glyph.size > 0)) return;
    if (glyph.size != size_) ChooseRasterSize(glyph.size);

    const Affine& toScreen = painter_.toScreen();
    Affine place{.origin = toScreen(topLeft_ + glyph.pen)};
    float shift = 0;
    if (exact_) {
      const float x = withShifts_ ? place.origin.x + 0.5f / kSteps : std::floor(place.origin.x + 0.5f);
      shift = x - std::floor(x);
      place.origin = glm::floor(Vec2(x, place.origin.y + 0.5f));
    } else {
      place.x = toScreen.x * stretch_;
      place.y = toScreen.y * stretch_;
    }

    const auto& [region, box] =
        painter_.pictures.Glyph({.index = static_cast<std::uint16_t>(glyph.index),
                                 .size = sizeSteps_,
                                 .outline = outlineSteps_,
                                 .shift = static_cast<std::uint8_t>(Clamp01(shift) * kSteps),
                                 .bold = glyph.bold});
    if (!region.texture) return;
    // The glyphs of a text nearly always share a page of the atlas, so the lists grow once for the text.
    if (region.texture != texture_) {
      if (texture_) painter_.EndRects();
      painter_.Use(*region.texture);
      painter_.BeginRects(left_ + 1);
      texture_ = region.texture;
    }
    painter_.PutRect(place, box, region.uv, color);
  }

 private:
  void ChooseRasterSize(float size) {
    size_ = size;
    const float pixels = size * pixelsPerUnit_;
    exact_ = onGrid_ && pixels <= kLargestRasterized;
    if (exact_) {
      rasterSize_ =
          std::max(pixels < kLargestWithShifts ? std::round(pixels * 2) / 2 : std::round(pixels), 1.0f);
    } else {
      const float step = std::exp2(std::ceil(2 * std::log2(pixels)) / 2);
      rasterSize_ = std::round(std::clamp(step, kSmallestScaled, kLargestRasterized));
    }
    withShifts_ = rasterSize_ < kLargestWithShifts;
    stretch_ = size_ / rasterSize_;
    sizeSteps_ = static_cast<std::uint16_t>(rasterSize_ * kSteps);
    outlineSteps_ = OutlineSteps();
  }

  std::uint16_t OutlineSteps() const {
    return static_cast<std::uint16_t>(std::ceil(Clamp01(outlineWidth_) * rasterSize_ * kSteps));
  }

  CanvasPainter& painter_;
  Vec2 topLeft_;
  float pixelsPerUnit_;
  bool onGrid_;
  std::size_t left_;  // of the glyphs that it may still be given
  float outlineWidth_ = 0;
  float size_ = 0;
  float rasterSize_ = 0;
  bool exact_ = false;
  // Worked out with the raster size rather than for each glyph.
  bool withShifts_ = false;
  float stretch_ = 1;
  std::uint16_t sizeSteps_ = 0;
  std::uint16_t outlineSteps_ = 0;
  const Texture* texture_ = nullptr;  // of the rectangles that it adds
};

}  // namespace

void Text::Paint(CanvasPainter& painter) const {
  const Rect block = Block();
  if (block.empty() || !painter.Sees(block.Grown(fontSize * outlineWidth))) return;

  const Vec2 scale = painter.toScreen().scale();
  const bool zooming =
      Time::FrameCount() - paintedFrame_ <= 1 && std::abs(scale.x - paintedScale_) > 1e-4f * scale.x;
  const bool onGrid =
      !zooming && painter.toScreen().upright() && std::abs(scale.x - scale.y) < 0.01f * scale.x;
  paintedFrame_ = Time::FrameCount();
  paintedScale_ = scale.x;

  const TextLayout& layout = *fitted_.layout;
  const bool outlined = outlineWidth > 0 && outlineColor.a > 0;
  GlyphPainter glyphs(painter, {block.min.x, block.max.y}, std::max(scale.x, scale.y), onGrid,
                      layout.glyphs.size() * (outlined ? 2 : 1));
  if (outlined) {
    const std::uint32_t outline = painter.Faded(outlineColor).Packed();
    glyphs.Outline(outlineWidth);
    for (const TextLayout::Glyph& glyph : layout.glyphs) glyphs.Paint(glyph, outline);
    glyphs.Outline(0);
  }
  const std::uint32_t plain = painter.Tinted(Color::White()).Packed();
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    std::uint32_t color = plain;
    if (marksColors_) {
      const std::optional<Color>& marked = parsed_.characters[glyph.character].style.color;
      if (marked) color = painter.Faded(*marked).Packed();
    }
    glyphs.Paint(glyph, color);
  }
}

}  // namespace Engine
