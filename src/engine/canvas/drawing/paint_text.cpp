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
  GlyphPainter(CanvasPainter& painter, Vec2 topLeft, float pixelsPerUnit, bool onGrid)
      : painter_(painter), topLeft_(topLeft), pixelsPerUnit_(pixelsPerUnit), onGrid_(onGrid) {}

  void Paint(const TextLayout::Glyph& glyph, float outlineWidth, std::uint32_t color) {
    if (glyph.blank || !(glyph.size > 0)) return;
    if (glyph.size != size_) ChooseRasterSize(glyph.size);

    const Affine& toScreen = painter_.toScreen();
    Affine place{.origin = toScreen(topLeft_ + glyph.pen)};
    float shift = 0;
    if (exact_) {
      const float x = rasterSize_ < kLargestWithShifts ? place.origin.x + 0.5f / kSteps
                                                       : std::floor(place.origin.x + 0.5f);
      shift = x - std::floor(x);
      place.origin = glm::floor(Vec2(x, place.origin.y + 0.5f));
    } else {
      place.x = toScreen.x * (size_ / rasterSize_);
      place.y = toScreen.y * (size_ / rasterSize_);
    }

    const auto& [region, box] = painter_.pictures.Glyph(
        {.index = static_cast<std::uint16_t>(glyph.index),
         .size = static_cast<std::uint16_t>(rasterSize_ * kSteps),
         .outline = static_cast<std::uint16_t>(std::ceil(Clamp01(outlineWidth) * rasterSize_ * kSteps)),
         .shift = static_cast<std::uint8_t>(Clamp01(shift) * kSteps),
         .bold = glyph.bold});
    if (!region.texture) return;
    painter_.Use(*region.texture);
    painter_.AddRect(place, box, region.uv, color);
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
  }

  CanvasPainter& painter_;
  Vec2 topLeft_;
  float pixelsPerUnit_;
  bool onGrid_;
  float size_ = 0;
  float rasterSize_ = 0;
  bool exact_ = false;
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

  GlyphPainter glyphs(painter, {block.min.x, block.max.y}, std::max(scale.x, scale.y), onGrid);
  const TextLayout& layout = *fitted_.layout;
  if (outlineWidth > 0 && outlineColor.a > 0) {
    const std::uint32_t outline = painter.Faded(outlineColor).Packed();
    for (const TextLayout::Glyph& glyph : layout.glyphs) glyphs.Paint(glyph, outlineWidth, outline);
  }
  const std::uint32_t plain = painter.Tinted(Color::White()).Packed();
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    const std::optional<Color>& marked = parsed_.characters[glyph.character].style.color;
    glyphs.Paint(glyph, 0, marked ? painter.Faded(*marked).Packed() : plain);
  }
}

}  // namespace Engine
