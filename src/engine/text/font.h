// The game's typeface, Play, in its two weights: the measures of its glyphs and their pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

inline namespace Engine {

// Whether both weights are in the folder "Fonts" of that data folder or among the system's fonts. Needs no
// world.
bool FontIsInstalled(const std::filesystem::path& dataFolder);

// Measures are shares of the font size and do not depend on the screen, so text wraps alike in every window.
class Font {
 public:
  static constexpr float kLineHeight = 1.16f;
  static constexpr float kCapitalHeight = 0.65f;

  struct Glyph {
    std::uint32_t index = 0;
    float advance = 0;
  };

  struct Picture {
    Bitmap bitmap;  // white, within a clear margin of one pixel; empty for a glyph without ink
    Vec2 topLeft;   // in pixels from the pen
  };

  // The current world's. Where the file is missing it logs an error, and measures but draws nothing.
  static Font& Get(bool bold);

  explicit Font(bool bold);
  ~Font();

  Glyph GlyphOf(char32_t code);
  float Kerning(Glyph left, Glyph right) const;
  // All in pixels. `outline` widens the glyph on every side, and `shift` moves it right by part of a pixel.
  Picture Rasterize(std::uint32_t glyphIndex, float size, float outline, float shift);

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace Engine
