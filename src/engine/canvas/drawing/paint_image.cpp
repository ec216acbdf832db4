/*
 * Paints images as a rounded box, as nine slices or as a plain rectangle. Image::Paint works out
 * the tint, draws either a solid box or a cached picture of the sprite, and last cuts the result
 * down to the filled share. That cut works on triangles already added, so it needs no knowledge of
 * how they were made. RawImage draws its own texture directly, past the picture cache.
 */
#include "engine/canvas/drawing/rounded_box.h"
#include "engine/canvas/graphic.h"

inline namespace Engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// Has no size, so every vertex of a solid box lands on the same white point.
constexpr Rect kWhiteUv{Atlas::kWhiteUv, Atlas::kWhiteUv};

// The part of `whole` between two fractions of it.
Rect PartOf(const Rect& whole, const Rect& fractions) {
  // Works for atlas regions too, whose v falls from min to max: their height is negative, and the
  // fractions still count from the bottom.
  return {whole.min + whole.size() * fractions.min, whole.min + whole.size() * fractions.max};
}

Rect Centered(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

// The pixels a unit to rasterise for. They follow an object's own scale only in coarse steps, since that is
// often animated; a pulse of a few per cent takes no step at all.
float RasterScale(const CanvasPainter& painter) {
  const Vec2 scale = painter.toScreen().scale();
  const float octaves = std::log2(std::max(scale.x, scale.y) / painter.canvasScale());
  // Gives steps of the square root of 2. An own scale of 1.1 yields ceil(-0.02) = 0 and stays at
  // 1, while 1.2 yields 1 and goes up to 1.41.
  return painter.canvasScale() * std::exp2(std::ceil(2 * octaves - 0.3f) / 2);
}

void PaintBox(CanvasPainter& painter, const Rect& rect, float radius, const Rect& uv, std::uint32_t color) {
  const RoundedBox box(painter, rect, radius);
  if (box.empty()) return;
  const auto colored = [&uv](std::uint32_t packed) {
    return [&uv, packed](CanvasPainter::Vertex& vertex, Vec2 where) {
      vertex.uv = uv.min + uv.size() * where;
      vertex.color = packed;
    };
  };
  const float fringe = box.crisp() ? 0 : RoundedBox::kFringe;
  const std::uint32_t contour = box.Contour(fringe, colored(color));
  // The outer contour has colour 0, so the edge fades out over the band. A crisp box needs no
  // fade, and is filled right up to its edge.
  if (fringe > 0) box.Band(contour, box.Contour(-fringe, colored(0)));
  box.Fill(contour);
}

void PaintSlices(CanvasPainter& painter, const Rect& rect, const Sprite& sprite, const Rect& uv,
                 std::uint32_t color) {
  const Insets border = sprite.border();
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  const Vec2 room = rect.size() / glm::max(low + high, 1e-3f);
  // Shrinks the borders where they do not fit: 20 and 20 in a width of 30 give 0.75, so each takes
  // 15. The lower limit in the divisor covers a sprite without borders.
  const float shrink = std::min({room.x, room.y, 1.0f});
  const Rect middle = PartOf(uv, {low / sprite.size(), 1.0f - high / sprite.size()});

  // Four points on each axis bound the nine cells. The shrinking applies here alone, so the
  // corners still show their whole part of the sprite.
  const Vec2 at[] = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  const Vec2 from[] = {uv.min, middle.min, middle.max, uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.AddRect(painter.toScreen(), {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                      {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}}, color);
    }
  }
}

// Gives the rectangle that the picture takes.
Rect PaintSprite(CanvasPainter& painter, const Image& image, std::uint32_t color) {
  Rect rect = image.rectTransform().rect();
  const Vec2 ratio = rect.size() / image.sprite->size();
  // For Stretch this is the more enlarged axis, so that neither is rasterised too small. A 100 by
  // 50 sprite in a 200 by 200 rectangle has the ratio (2, 4), and zoom 4.
  float zoom = std::max(ratio.x, ratio.y);
  Rect shown = kWhole;
  switch (image.fit) {
    case Image::Fit::Contain:
      zoom = std::min(ratio.x, ratio.y);
      rect = Centered(rect.center(), image.sprite->size() * zoom);
      break;
    // The same sprite shows (0.5, 1) of itself, which is u from 0.25 to 0.75.
    case Image::Fit::Cover: shown = Centered(kWhole.center(), ratio / zoom); break;
    case Image::Fit::Stretch: break;
    // Slices keep their borders at the sprite's own size, whatever the rectangle.
    case Image::Fit::Sliced: zoom = 1; break;
  }

  const TextureRegion& region = painter.pictures.Picture(*image.sprite, zoom * RasterScale(painter),
                                                         image.material == ImageMaterial::Greyscale);
  painter.Use(*region.texture);
  if (image.fit == Image::Fit::Sliced) {
    PaintSlices(painter, rect, *image.sprite, region.uv, color);
  } else {
    PaintBox(painter, rect, image.cornerRadius, PartOf(region.uv, shown), color);
  }
  return rect;
}

std::vector<CanvasPainter::Piece> FilledPieces(Image::Fill fill, float amount, const Rect& rect) {
  // `amount` lies between 0 and 1, both excluded, as Paint deals with the ends.
  const Vec2 level = rect.min + rect.size() * amount;
  if (fill == Image::Fill::FromLeft) return {{{level, {-1, 0}}}};
  if (fill == Image::Fill::FromBottom) return {{{level, {0, -1}}}};

  const float way = fill == Image::Fill::Clockwise ? 1 : -1;
  const float angle = 2 * kPi * amount;
  const CanvasPainter::HalfPlane firstHalf{rect.center(), {way, 0}};
  const CanvasPainter::HalfPlane secondHalf{rect.center(), {-way, 0}};
  // The hand starts straight up. Clockwise at 0.25 the normal is (0, 1), which with the right half
  // leaves the top right quarter.
  const CanvasPainter::HalfPlane behindHand{rect.center(), {-way * std::cos(angle), std::sin(angle)}};
  if (amount <= 0.5f) return {{firstHalf, behindHand}};
  // More than half a turn is not convex, so it takes two pieces that meet along the vertical line
  // through the centre.
  return {{firstHalf}, {secondHalf, behindHand}};
}

}  // namespace

void Image::Paint(CanvasPainter& painter) const {
  Rect rect = rectTransform().rect();
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  if ((!sprite && !solid) || amount == 0 || rect.empty() || !painter.Sees(rect)) return;

  Color tint = painter.Tinted(Color::White());
  // Colours are premultiplied, so an alpha of 0 adds the light and hides nothing behind it.
  if (material == ImageMaterial::Additive) tint.a = 0;
  if (solid) {
    // Only a solid box greys its tint. A sprite is greyed in its bitmap, and can still be tinted.
    if (material == ImageMaterial::Greyscale)
      tint.r = tint.g = tint.b = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b;
    painter.UsePlainColor();
    PaintBox(painter, rect, cornerRadius, kWhiteUv, tint.Packed());
  } else {
    // Contain makes the picture smaller than the rectangle, and the fill is measured on the
    // picture.
    rect = PaintSprite(painter, *this, tint.Packed());
  }
  if (amount < 1) painter.KeepOnly(FilledPieces(fill, amount, rect));
}

void RawImage::Paint(CanvasPainter& painter) const {
  const Rect rect = rectTransform().rect();
  if (!texture || !painter.Sees(rect)) return;
  painter.Use(*texture);
  painter.AddRect(painter.toScreen(), rect, kWhole, painter.Tinted(Color::White()).Packed());
}

}  // namespace Engine
