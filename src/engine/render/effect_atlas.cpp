/*
 * Paints the effect atlas from formulas, with no image to load. Paint finds the cell of each
 * pixel, hands the painter of that cell a point from -1 to 1, and stores the returned cover and
 * brightness as a premultiplied colour. CellOf and RibbonCell find the same cells again by index,
 * so the painters must keep the order of the looks, with the ribbon last.
 */
#include "engine/render/effect_atlas.h"

#include <array>

inline namespace Engine {
namespace {

constexpr int kCellPixels = 96;
constexpr int kColumns = 3;
constexpr int kAtlasPixels = kCellPixels * kColumns;

// Cover may exceed 1, as in the middle of Glow, where it is 1.2; Paint clamps it.
struct Texel {
  float cover;
  float brightness = 1;
};

// 1 inside an outline and 0 outside, given the distance beyond it.
float Inside(float beyond, float softness = 0.06f) {
  return 1 - glm::smoothstep(-softness, softness, beyond);
}
float Halo(float distance) { return Clamp01(1 - distance) * Clamp01(1 - distance); }

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  return Distance(p, Lerp(a, b, glm::dot(p - a, b - a) / SqrLength(b - a)));
}

Texel Glow(Vec2 p) { return {Halo(Length(p)) * 0.75f + Inside(Length(p) - 0.3f, 0.3f) * 0.45f}; }

Texel Puff(Vec2 p) {
  const float angle = std::atan2(p.y, p.x);
  // Whole multiples of the angle let the wavy rim close without a seam where atan2 jumps from pi
  // to -pi.
  const float rim = 0.68f + 0.05f * std::sin(5 * angle) + 0.04f * std::sin(3 * angle + 1);
  return {Inside(Length(p) - rim, 0.22f), 0.86f + 0.14f * p.y};
}

Texel Spark(Vec2 p) { return {Inside(Length(p * Vec2(1.7f, 1)) - 0.55f, 0.42f)}; }

Texel Ring(Vec2 p) {
  // The first factor cuts the ring off at 0.92. The second fades inwards from 0.88 to nothing at
  // about 0.5, with a brighter band outside 0.83.
  const float radius = Length(p);
  return {Inside(radius - 0.92f, 0.04f) *
          (Halo((0.88f - radius) * 2.6f) * 0.6f + Inside(0.83f - radius, 0.04f) * 0.4f)};
}

Texel Shard(Vec2 p) {
  const float beyond =
      std::abs(p.x - 0.12f * p.y) * 1.6f + std::abs(p.y + 0.2f) * (p.y > -0.2f ? 0.72f : 1.2f) - 0.8f;
  return {Inside(beyond), p.x > 0.12f * p.y ? 1 : 0.7f};
}

Texel Star(Vec2 p) {
  // The roots bend the outline inwards: it reaches 0.81 along an axis, but only x = y = 0.2 on the
  // diagonal.
  const float spikes = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
  return {Inside(spikes - 0.9f, 0.16f) + Halo(Length(p) * 1.2f) * 0.6f};
}

Texel Plus(Vec2 p) {
  const Vec2 away = glm::abs(p);
  return {Inside(std::max(std::min(away.x, away.y) - 0.24f, std::max(away.x, away.y) - 0.78f))};
}

Texel Bolt(Vec2 p) {
  constexpr std::array<Vec2, 6> kPath{
      {{0.05f, -0.8f}, {-0.22f, -0.42f}, {0.24f, -0.16f}, {-0.26f, 0.16f}, {0.2f, 0.42f}, {-0.05f, 0.8f}}};
  float distance = 1;
  for (std::size_t i = 1; i < kPath.size(); ++i) {
    distance = std::min(distance, DistanceToSegment(p, kPath[i - 1], kPath[i]));
  }
  return {Inside(distance - 0.06f, 0.04f) + Halo(distance * 4) * 0.5f};
}

Texel Ribbon(Vec2 p) { return {Halo(std::abs(p.x)) * 0.6f + Inside(std::abs(p.x) - 0.38f, 0.25f) * 0.6f}; }

// In the order of ParticleEffect::Look, then the ribbon. Each is given points from -1 to 1.
constexpr std::array kPainters{Glow, Puff, Spark, Ring, Shard, Star, Plus, Bolt, Ribbon};

Rect Cell(int index) {
  // A texel short of its neighbours, which filtering would otherwise reach.
  const Vec2 corner = Vec2(index % kColumns, index / kColumns) * static_cast<float>(kCellPixels);
  // A float, so that the divisions below give fractions. Index 4 is column 1, row 1, and runs from
  // 97/288 to 191/288 both ways.
  constexpr float kSize = kAtlasPixels;
  return {(corner + 1.0f) / kSize, (corner + (kCellPixels - 1.0f)) / kSize};
}

}  // namespace

Texture EffectAtlas::Paint() {
  Texture atlas(kAtlasPixels, kAtlasPixels);
  for (int y = 0; y < kAtlasPixels; ++y) {
    for (int x = 0; x < kAtlasPixels; ++x) {
      // The half samples each texel at its middle, so a cell's first point is -0.99 and its last
      // 0.99.
      const Vec2 point = (Vec2(x % kCellPixels, y % kCellPixels) + 0.5f) * (2.0f / kCellPixels) - 1.0f;
      // Pixel (100, 200) lies in column 1, row 2, which is painter 7.
      const Texel texel = kPainters[y / kCellPixels * kColumns + x / kCellPixels](point);
      const float cover = Clamp01(texel.cover);
      atlas.pixels[y * kAtlasPixels + x] =
          Color::White().Shaded(texel.brightness * cover).WithAlpha(cover).Packed();
    }
  }
  return atlas;
}

Rect EffectAtlas::CellOf(ParticleEffect::Look look) { return Cell(static_cast<int>(look)); }
Rect EffectAtlas::RibbonCell() { return Cell(kPainters.size() - 1); }

}  // namespace Engine
