/*
 * Loads a typeface through FreeType, measures its glyphs in shares of the font size and draws them
 * into bitmaps. Each Font owns a library, face and stroker of its own; if loading fails it holds
 * none, and its methods fall back to a fixed advance or empty results. Measuring uses unscaled
 * font units, so the size that Rasterize sets on the same face does not disturb it.
 */
#include "engine/text/font.h"

#include <optional>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/world.h"

inline namespace Engine {
namespace {

constexpr const char* kSystemFolders[] = {"/usr/share/fonts/truetype/play", "/usr/share/fonts/TTF",
                                          "/usr/share/fonts/play", "/usr/local/share/fonts"};
// Keeps text at a plausible width without a font: ten characters at size 20 take 110 pixels.
constexpr float kAdvanceWithoutFont = 0.55f;

const char* FileName(bool bold) { return bold ? "Play-Bold.ttf" : "Play-Regular.ttf"; }

std::optional<std::filesystem::path> FindFile(const std::filesystem::path& dataFolder, bool bold) {
  // The data folder comes first, so its font wins over an installed one.
  std::vector<std::filesystem::path> folders{dataFolder / "Fonts"};
  folders.insert(folders.end(), std::begin(kSystemFolders), std::end(kSystemFolders));
  for (const auto& folder : folders) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / FileName(bold), ignored)) return folder / FileName(bold);
  }
  return std::nullopt;
}

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

Font::Picture PictureOf(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0) return {};

  // The vector starts as zeros, which leaves the margin clear: a glyph of 5 by 7 gets a bitmap of
  // 7 by 9.
  Bitmap bitmap{width + 2, height + 2, std::vector<std::uint32_t>(std::size_t(width + 2) * (height + 2))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Repeats the coverage in all four bytes, so 0x80 becomes 0x80808080. Source rows are
      // `pitch` bytes apart, which may differ from the width.
      bitmap.pixels[(y + 1) * bitmap.width + x + 1] =
          glyph.bitmap.buffer[y * glyph.bitmap.pitch + x] * 0x01010101u;
    }
  }
  // The margin moves the corner one pixel left and one up; FreeType counts `top` upwards.
  return {std::move(bitmap), {glyph.left - 1, glyph.top + 1}};
}

struct Fonts {
  Font regular{false};
  Font bold{true};
};

}  // namespace

bool FontIsInstalled(const std::filesystem::path& dataFolder) {
  return FindFile(dataFolder, false) && FindFile(dataFolder, true);
}

struct Font::Face {
  // The stroker goes before the library it came from. The library frees the face itself, and null
  // members of a half-finished load do no harm.
  ~Face() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
};

Font& Font::Get(bool bold) { return bold ? WorldState<Fonts>().bold : WorldState<Fonts>().regular; }

Font::Font(bool bold) : face_(std::make_unique<Face>()) {
  const auto file = FindFile(App::platform().dataFolder, bold);
  // FreeType gives 0 for success, so the chain stops at the first failure.
  if (!file || FT_Init_FreeType(&face_->library) ||
      FT_New_Face(face_->library, file->c_str(), 0, &face_->face) ||
      FT_Stroker_New(face_->library, &face_->stroker)) {
    Log::Error("The font {} cannot be loaded", FileName(bold));
    face_.reset();
  }
}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t code) {
  if (!face_) return {0, kAdvanceWithoutFont};
  // Each code is looked up once and then kept. One that the font lacks gets index 0, the font's
  // missing-glyph picture.
  const auto [entry, isNew] = glyphs_.try_emplace(code);
  if (isNew) {
    const FT_UInt index = FT_Get_Char_Index(face_->face, code);
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &advance);
    // An advance of 1100 units at 2000 units per em is 0.55.
    entry->second = {index, float(advance) / face_->face->units_per_EM};
  }
  return entry->second;
}

float Font::Kerning(Glyph left, Glyph right) const {
  FT_Vector kerning{};
  if (!face_ || FT_Get_Kerning(face_->face, left.index, right.index, FT_KERNING_UNSCALED, &kerning)) return 0;
  return float(kerning.x) / face_->face->units_per_EM;
}

Font::Picture Font::Rasterize(std::uint32_t glyphIndex, float size, float outline, float shift) {
  // Light hinting sharpens the horizontal strokes and leaves the widths alone.
  if (!face_ || FT_Set_Char_Size(face_->face, 0, Fixed(size), 0, 0) ||
      FT_Load_Glyph(face_->face, glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  // Must precede FT_Get_Glyph, which copies the outline. A shift of 0.25 is 16 of the 64ths.
  FT_Outline_Translate(&face_->face->glyph->outline, Fixed(shift), 0);
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face_->face->glyph, &glyph)) return {};

  if (outline > 0) {
    FT_Stroker_Set(face_->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, which covers the glyph and its outline once filled. The last
    // argument frees the glyph that is replaced.
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, false, true);
  }
  // On success `glyph` becomes a bitmap glyph, and only then is the cast below valid. Either way
  // one glyph is left to free.
  const bool drawn = !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
  Picture picture = drawn ? PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Picture{};
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace Engine
