/*
 * Loads vector pictures by path and border, and draws them as premultiplied pixels at a requested
 * scale. Load() keeps the source text and reads the size from its opening tag, handing out a
 * sprite only when both sides are positive. Rasterize() and IsOpaque() rely on that size, the
 * first for the proportions and the second to choose the scale of a small probe.
 */
#include "engine/canvas/sprite.h"

#include <charconv>
#include <memory>
#include <unordered_map>

#include <SDL_image.h>

#include "engine/core/world.h"
#include "engine/storage/files.h"

inline namespace Engine {
namespace {

constexpr float kProbePixels = 32;

// Holds on to every sprite, and to every failure so that it is reported once.
struct LoadedSprites {
  std::unordered_map<std::string, Asset<Sprite>> byKey;
};

// The numbers that an attribute's value begins with.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
  // A match counts only after a space or a line break, so the end of `stroke-width` is not taken
  // for `width`. With no match, `at` stays npos and the result is empty.
  std::size_t at = tag.find(attribute);
  while (at != tag.npos && tag[at - 1] > ' ') at = tag.find(attribute, at + 1);
  at = tag.find_first_of("\"'", at);

  std::vector<float> numbers;
  while (at != tag.npos && (at = tag.find_first_not_of(" ,", at + 1)) != tag.npos) {
    float number = 0;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
    // A percentage is no length, so "100%" yields nothing and SizeOf() turns to the viewBox. At
    // worst `end` is the '>' that follows the tag in the source, so it can be read.
    if (error != std::errc() || *end == '%') break;
    numbers.push_back(number);
    // "24px" stops here with 24, while "0 0 48 24" goes on to give all four.
    if (*end != ' ' && *end != ',') break;
    at = end - tag.data();
  }
  return numbers;
}

// Read from the opening tag, since the rasteriser tells it only by drawing the picture. Zero for no SVG.
Vec2 SizeOf(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  const std::size_t end = svg.find('>', start);
  if (end == svg.npos) return {};
  const std::string_view tag = svg.substr(start, end - start);
  const auto width = NumbersOf(tag, "width");
  const auto height = NumbersOf(tag, "height");
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const auto viewBox = NumbersOf(tag, "viewBox");
  return viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2();
}

std::uint32_t Premultiplied(const std::uint8_t* rgba) {
  const std::uint32_t alpha = rgba[3];
  // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100, and at alpha 255 a
  // channel keeps its value.
  const auto scaled = [&](int channel) { return (rgba[channel] * alpha + 127) / 255; };
  return scaled(0) | scaled(1) << 8 | scaled(2) << 16 | alpha << 24;
}

}  // namespace

Asset<Sprite> Sprite::Load(std::string_view path, Insets border) {
  const std::string key =
      fmt::format("{} {} {} {} {}", path, border.left, border.right, border.top, border.bottom);
  // The entry goes in before the file is read, so a failure leaves an empty asset behind and later
  // calls return it without another warning.
  const auto [entry, isNew] = WorldState<LoadedSprites>().byKey.try_emplace(key);
  if (!isNew) return entry->second;

  const std::string file = fmt::format("Art/{}.svg", path);
  Sprite sprite;
  sprite.path_ = path;
  sprite.svg_ = PackagedData::Read(file).value_or("");
  sprite.size_ = SizeOf(sprite.svg_);
  sprite.border_ = border;
  if (sprite.size_.x > 0 && sprite.size_.y > 0) return entry->second = MakeAsset(std::move(sprite));

  Log::Warning("The picture {} is missing or is no SVG", file);
  return {};
}

Bitmap Sprite::Rasterize(float scale) const {
  // Given one side, the rasteriser keeps the proportions.
  const int longerSide = std::max(static_cast<int>(std::round(std::max(size_.x, size_.y) * scale)), 1);
  // A picture of 48 by 24 at scale 2 asks for a width of 96 and a height of 0, which leaves the
  // height to the rasteriser.
  const bool wide = size_.x >= size_.y;
  SDL_RWops* source = SDL_RWFromConstMem(svg_.data(), static_cast<int>(svg_.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadSizedSVG_RW(source, wide ? longerSide : 0, wide ? 0 : longerSide), SDL_FreeSurface);
  // The loader does not close its source. The stream reads svg_ in place, so it is closed only
  // after drawing.
  SDL_RWclose(source);
  if (!surface || surface->w == 0 || surface->h == 0) return {1, 1, {0}};

  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.reserve(std::size_t(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x) bitmap.pixels.push_back(Premultiplied(row + 4 * x));
  }
  return bitmap;
}

bool Sprite::IsOpaque() const {
  if (opaque_) return *opaque_;
  const Bitmap probe = Rasterize(kProbePixels / std::max(size_.x, size_.y));
  // The corner must be fully opaque, but other pixels may be one step short. The loops skip the
  // last row and column, which may be partly covered even in an opaque picture.
  opaque_ = probe.at(0, 0) >> 24 == 0xff;
  for (int y = 0; y + 1 < probe.height; ++y) {
    for (int x = 0; x + 1 < probe.width; ++x) *opaque_ &= probe.at(x, y) >> 24 >= 0xfe;
  }
  return *opaque_;
}

}  // namespace Engine
