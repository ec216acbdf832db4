// The glyphs and sprites that have been rasterised so far, by the size in pixels that they were wanted at.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/sprite.h"

inline namespace Engine {

// What it hands out is valid until the next frame begins.
class PictureCache {
 public:
  struct GlyphKey {
    static constexpr int kSteps = 4;  // its lengths count quarters of a pixel

    std::uint16_t index = 0;
    std::uint16_t size = 0;
    std::uint16_t outline = 0;
    std::uint8_t shift = 0;
    std::uint8_t bold = 0;
  };

  struct GlyphPicture {
    TextureRegion region;  // without a texture for a glyph that has no ink
    Rect box;              // in pixels from the pen
  };

  // Lets go of what has piled up.
  void BeginFrame();

  const GlyphPicture& Glyph(GlyphKey key) {
    const auto bits = std::bit_cast<std::uint64_t>(key);
    // Fibonacci hashing spreads keys that differ only in their low bits.
    RecentGlyph& recent = recentGlyphs_[bits * 0x9E3779B97F4A7C15u >> (64 - kRecentBits)];
    return recent.picture && recent.key == bits ? *recent.picture : LookUp(recent, key);
  }
  // At that many pixels a unit of the picture, or slightly more.
  const TextureRegion& Picture(const Sprite& sprite, float scale, bool grey);

  Atlas atlas;

 private:
  struct SpritePicture {
    TextureRegion region;
    std::unique_ptr<Texture> ownTexture;  // for a picture that is too large for the atlas
    std::int64_t lastFrame = 0;
  };

  // The glyph last looked up in each slot, which spares most lookups the hash table: a battle's damage
  // numbers ask for thousands a frame.
  struct RecentGlyph {
    std::uint64_t key = 0;
    const GlyphPicture* picture = nullptr;
  };
  static constexpr int kRecentBits = 9;

  // Past the slot, which is then given the key.
  const GlyphPicture& LookUp(RecentGlyph& recent, GlyphKey key);
  const GlyphPicture& Rasterize(GlyphPicture& entry, GlyphKey key);

  std::unordered_map<std::uint64_t, GlyphPicture> glyphs_;  // its entries stay put until it is cleared
  std::array<RecentGlyph, 1 << kRecentBits> recentGlyphs_{};
  std::map<std::tuple<const Sprite*, int, bool>, SpritePicture> sprites_;
  std::int64_t frame_ = 0;
};

}  // namespace Engine
