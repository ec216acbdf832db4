/*
 * Rasterises glyphs and sprites on first use and hands out the same region afterwards. Small
 * pictures go into the shared atlas, and large sprites get a texture of their own. BeginFrame is
 * the only place here that throws pictures away, and must run before the frame's first lookup,
 * since regions point into the textures it may destroy.
 */
#include "engine/canvas/drawing/picture_cache.h"

#include <bit>

#include "engine/text/font.h"

inline namespace Engine {
namespace {

constexpr int kMaxPages = 3;
constexpr int kLargestInAtlas = 400;
constexpr float kLargestPicture = 2048;
constexpr int kIdleFramesKept = 3600;

// Rounds up to one of eight sizes an octave, so that a rectangle that grows does not rasterise in every
// frame.
int SizeStep(float pixels) {
  const auto whole = static_cast<unsigned>(std::clamp(pixels + 0.5f, 1.0f, kLargestPicture));
  // 300 pixels give a step of 256 / 8 = 32, and become 320. Below 16 the step is 1, so sizes stay
  // exact.
  const unsigned step = std::max(std::bit_floor(whole) / 8, 1u);
  return static_cast<int>((whole + step - 1) / step * step);
}

void TurnGrey(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t luma =
        (77 * (pixel & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel >> 16 & 0xff)) >> 8;
    pixel = (pixel & 0xff000000) | luma * 0x010101;
  }
}

}  // namespace

void PictureCache::BeginFrame() {
  ++frame_;
  const bool full = atlas.pageCount() > kMaxPages;
  if (full) {
    atlas.Clear();
    glyphs_.clear();
    // These entries point into `glyphs_`, and must go with it.
    recentGlyphs_.fill({});
  } else if (frame_ % kIdleFramesKept != 0) {
    return;
  }
  std::erase_if(sprites_, [&](const auto& entry) {
    // Atlas sprites go only with the whole atlas, which cannot free single places. Own textures
    // survive that, and go once idle.
    return entry.second.ownTexture ? frame_ - entry.second.lastFrame > kIdleFramesKept : full;
  });
}

const PictureCache::GlyphPicture& PictureCache::LookUp(RecentGlyph& recent, GlyphKey key) {
  const auto bits = std::bit_cast<std::uint64_t>(key);
  const auto [entry, isNew] = glyphs_.try_emplace(bits);
  recent = {bits, &entry->second};
  return isNew ? Rasterize(entry->second, key) : entry->second;
}

const PictureCache::GlyphPicture& PictureCache::Rasterize(GlyphPicture& entry, GlyphKey key) {
  const auto pixels = [](int steps) { return float(steps) / GlyphKey::kSteps; };
  const auto [bitmap, topLeft] =
      Font::Get(key.bold).Rasterize(key.index, pixels(key.size), pixels(key.outline), pixels(key.shift));
  // The entry stays without a texture, and is kept, so such a glyph is not rasterised again on
  // each lookup.
  if (bitmap.empty() || std::max(bitmap.width, bitmap.height) > Atlas::kPageSide / 2) return entry;
  return entry = {atlas.Add(bitmap), {topLeft - Vec2(0, bitmap.height), topLeft + Vec2(bitmap.width, 0)}};
}

const TextureRegion& PictureCache::Picture(const Sprite& sprite, float scale, bool grey) {
  const float longerSide = std::max(sprite.size().x, sprite.size().y);
  const int pixels = SizeStep(longerSide * scale);
  SpritePicture& picture = sprites_[{&sprite, pixels, grey}];
  // Set before the early return, so that a picture in use does not count as idle.
  picture.lastFrame = frame_;
  if (picture.region.texture) return picture.region;

  const float rasterScale = float(pixels) / longerSide;
  Bitmap bitmap = sprite.Rasterize(rasterScale);
  if (grey) TurnGrey(bitmap);
  if (pixels <= kLargestInAtlas) {
    picture.region = atlas.Add(bitmap);
  } else {
    picture.ownTexture = std::make_unique<Texture>(bitmap.width, bitmap.height);
    picture.ownTexture->pixels = std::move(bitmap.pixels);
    picture.region = {picture.ownTexture.get(), {{0, 1}, {1, 0}}};
  }

  // A last row or column that the picture only partly covers would show as a pale edge.
  const Vec2 whole = glm::max(glm::floor(sprite.size() * rasterScale + 0.01f), 1.0f);
  const Vec2 cut = glm::max(Vec2(bitmap.width, bitmap.height) - whole, 0.0f);
  const Vec2 texel = 1.0f / Vec2(picture.region.texture->width(), picture.region.texture->height());
  picture.region.uv.max.x -= cut.x * texel.x;
  // The bottom edge has the larger v, so subtracting moves it up. This is done once for each
  // entry, as later calls return above.
  picture.region.uv.min.y -= cut.y * texel.y;
  return picture.region;
}

}  // namespace Engine
