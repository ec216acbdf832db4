/*
 * Each character is measured once at full size. A LineBreaker then scales a copy of those glyphs,
 * takes one line after another and stacks them downward. Glyph i belongs to character i
 * throughout, which is how line breaking finds the character codes. When the result overflows or
 * cuts a word and a smaller size is allowed, LayOutText repeats the breaking at other scales,
 * because a new scale can move the line breaks.
 */
#include "engine/text/text_layout.h"

#include <span>

#include "engine/text/font.h"

inline namespace Engine {
namespace {

// Keeps a text from wrapping in a rectangle that was sized to it.
constexpr float kTolerance = 0.05f;
constexpr int kShrinkSteps = 6;

using Glyph = TextLayout::Glyph;

// The glyphs at the full font size, not yet placed. A glyph's advance includes its kerning with the next.
std::vector<Glyph> Measure(const RichText& text, const TextFormat& format) {
  Font* const fonts[] = {&Font::Get(false), &Font::Get(true)};
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.characters.size());
  for (const auto& [code, style] : text.characters) {
    const bool bold = format.bold || style.bold;
    const bool blank = code <= ' ';
    const float size = style.size.value_or(format.fontSize) * style.scale;
    const Font::Glyph glyph = fonts[bold]->GlyphOf(blank ? ' ' : code);
    // Glyph indices belong to one font, so neighbours of different weight get no kerning.
    if (!glyphs.empty() && glyphs.back().bold == bold) {
      glyphs.back().advance += fonts[bold]->Kerning({glyphs.back().index}, glyph) * size;
    }
    glyphs.push_back(
        {{}, glyph.advance * size, size, glyph.index, std::uint32_t(glyphs.size()), bold, blank});
  }
  return glyphs;
}

class LineBreaker {
 public:
  LineBreaker(const RichText& text, const TextFormat& format, std::vector<Glyph> glyphs, float scale)
      : text_(text), format_(format), layout_{std::move(glyphs)} {
    for (Glyph& glyph : layout_.glyphs) {
      glyph.advance *= scale;
      glyph.size *= scale;
    }
  }

  TextLayout Run(Vec2 room) && {
    const float maxWidth = format_.wrap ? room.x + kTolerance : INFINITY;
    for (std::size_t start = 0; start < layout_.glyphs.size();) {
      const std::size_t end = EndOfLine(start, maxWidth);
      PlaceLine(std::span(layout_.glyphs).subspan(start, end - start));
      start = end;
    }
    // PlaceLine moved each line left by its share of its own width, and the widest is known only
    // now. Centred, a line of 60 in a block of 100 starts at 50 - 30 = 20.
    for (Glyph& glyph : layout_.glyphs) glyph.pen.x += layout_.size.x * format_.alignment;

    // The air above and below the letters may stick out.
    const Vec2 needed = layout_.size - Vec2(0, (Font::kLineHeight - 1) * lineSize_);
    layout_.overflows = needed.x > room.x + kTolerance || needed.y > room.y + kTolerance;
    return std::move(layout_);
  }

 private:
  // A line keeps the blanks at its end, and has at least one glyph.
  std::size_t EndOfLine(std::size_t start, float maxWidth) {
    std::size_t wordStart = start;
    float width = 0;
    for (std::size_t i = start; i < layout_.glyphs.size(); ++i) {
      const Glyph& glyph = layout_.glyphs[i];
      const char32_t code = text_.characters[i].code;
      if (code == '\n') return i + 1;
      width += glyph.advance;
      // Blanks may hang over the edge, and `i > start` admits even a glyph wider than the room, so
      // Run always advances. With glyphs of 10 and a room of 50, "ab cdef" breaks before the c,
      // while "abcdefg" is cut before the f.
      if (!glyph.blank && width > maxWidth && i > start) {
        if (wordStart > start) return wordStart;
        layout_.splitsWord = true;
        return i;
      }
      // "well-known" may break after its hyphen, but "-5" stays whole.
      const bool isHyphen = code == '-' && i > wordStart;
      if (glyph.blank || isHyphen) wordStart = i + 1;
    }
    return layout_.glyphs.size();
  }

  void PlaceLine(std::span<Glyph> line) {
    float pen = 0;
    float width = 0;
    float size = 0;
    for (Glyph& glyph : line) {
      glyph.pen.x = pen;
      pen += glyph.advance;
      if (!glyph.blank) width = pen;
      size = std::max(size, glyph.size);
    }

    // lineSize_ is still that of the line above, and 0 for the first line, so line spacing acts
    // only between lines.
    const float top = layout_.size.y + (format_.lineSpacing - 1) * Font::kLineHeight * lineSize_;
    const float baseline = top + (Font::kLineHeight + Font::kCapitalHeight) / 2 * size;
    for (Glyph& glyph : line) glyph.pen -= Vec2(width * format_.alignment, baseline);
    layout_.size = {std::max(layout_.size.x, width), top + Font::kLineHeight * size};
    lineSize_ = size;
  }

  const RichText& text_;
  const TextFormat& format_;
  TextLayout layout_;
  float lineSize_ = 0;  // the font size of the last line placed
};

}  // namespace

Rect Glyph::Cell() const {
  const Vec2 corner = pen - Vec2(0, (Font::kLineHeight - Font::kCapitalHeight) / 2 * size);
  return {corner, corner + Vec2(advance, Font::kLineHeight * size)};
}

TextLayout LayOutText(const RichText& text, const TextFormat& format, Vec2 room, float minFontSize) {
  const std::vector<Glyph> glyphs = Measure(text, format);
  const auto layOut = [&](float scale) { return LineBreaker(text, format, glyphs, scale).Run(room); };
  const auto fits = [](const TextLayout& layout) { return !layout.overflows && !layout.splitsWord; };

  TextLayout full = layOut(1);
  if (fits(full) || minFontSize <= 0 || minFontSize >= format.fontSize) return full;

  float small = minFontSize / format.fontSize;
  float large = 1;
  // `large` has failed, and `small` has fitted or is the minimum. The minimum itself is not tried,
  // so the final layout may still overflow.
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(layOut(middle)) ? small : large) = middle;
  }
  return layOut(small);
}

}  // namespace Engine
