/*
 * Paints boxes with a gradient, a border and a shadow, all in plain colour so that they share a
 * texture. Shape::Paint replays the triangles of the last time while nothing in their source has
 * changed, and otherwise calls PaintAnew and records the result. Everything is built from contours
 * of a RoundedBox joined by bands, with insets in pixels that are negative outside the edge. The
 * shadow goes in first, so that the box covers it.
 */
#include "engine/canvas/drawing/rounded_box.h"
#include "engine/canvas/graphic.h"

inline namespace Engine {
namespace {

constexpr float kFringe = RoundedBox::kFringe;

// How strong a shadow is at a distance inside its edge, as a share of its blur.
struct ShadowStop {
  float inset;
  float strength;
};
constexpr float kShadowCoreInset = 0.5f;
constexpr float kShadowAtEdge = 0.7f;
// With a blur of 20 pixels, the strength falls to 0.32 at 7 pixels outside the edge, 0.08 at 14
// and 0 at 20.
constexpr ShadowStop kSoftFalloff[] = {{-0.35f, 0.32f}, {-0.7f, 0.08f}, {-1, 0}};
// Used only when the blur is exactly 1, so this share is also a distance in pixels.
constexpr ShadowStop kHardFalloff[] = {{-kFringe, 0}};

// Colours a contour from the bottom up. Both colours are premultiplied.
struct Ramp {
  Color bottom = Color::Clear();
  Color top = Color::Clear();

  bool clear() const { return bottom.a <= 0 && top.a <= 0; }
  // Blends before drawing, so that the border needs no second layer over the fill. It relies on
  // premultiplied colours.
  Ramp Over(const Ramp& under) const {
    return {bottom + under.bottom * (1 - bottom.a), top + under.top * (1 - top.a)};
  }
  void operator()(CanvasPainter::Vertex& vertex, Vec2 where) const {
    vertex.color = Lerp(bottom, top, where.y).Packed();
  }
};

auto Flat(Color color) {
  return [packed = color.Packed()](CanvasPainter::Vertex& vertex, Vec2) { vertex.color = packed; };
}

void PaintShadow(CanvasPainter& painter, const Shape& shape, float pixelsPerUnit) {
  const ShapeStyle& style = shape.style;
  const Rect rect = shape.rectTransform().rect();
  const float blur = std::max(style.shadowBlur * pixelsPerUnit, 1.0f);
  const RoundedBox box(painter, {rect.min + style.shadowOffset, rect.max + style.shadowOffset}, style.radius,
                       blur / 2);
  if (box.empty()) return;

  const Color color = painter.Tinted(style.shadow);
  const float fillAlpha = std::min(style.top.a, style.bottom.value_or(style.top).a);
  const bool isFrame = style.borderWidth > 0 && style.top.a <= 0 && style.bottom.value_or(style.top).a <= 0;
  // The middle of the shadow is left out where an opaque fill would hide it, or where a frame
  // would let it show through.
  const bool hollow = fillAlpha >= 1 || isFrame;
  const float offset = Length(style.shadowOffset) * pixelsPerUnit;

  const bool soft = blur > 1;
  std::uint32_t contour = box.Contour(kFringe, Flat(soft ? color * kShadowAtEdge : color));
  if (!hollow || offset > 0) {
    const float coreInset = std::max(kShadowCoreInset * blur, kFringe);
    const std::uint32_t core = box.Band(contour, box.Contour(coreInset, Flat(color)));
    // A hollow shadow reaches just far enough inwards to meet the shape.
    if (!hollow) {
      box.Fill(core);
    } else if (offset + 1 > coreInset) {
      // A shifted shadow comes out from under the shape on one side. With a blur of 4 and an
      // offset of 5 pixels, this band runs from 2 to 6 pixels inwards.
      box.Band(core, box.Contour(offset + 1, Flat(color)));
    }
  }
  for (const auto [inset, strength] : soft ? std::span<const ShadowStop>(kSoftFalloff) : kHardFalloff) {
    contour = box.Band(contour, box.Contour(inset * blur, Flat(color * strength)));
  }
}

}  // namespace

void Shape::Paint(CanvasPainter& painter) const {
  const Rect rect = rectTransform().rect();
  // The shadow may be in view when the box is not, so the area is grown by its reach.
  if (rect.empty() || !painter.Sees(rect.Grown(style.shadowBlur + Length(style.shadowOffset)))) return;

  // Whatever the triangles depend on must be in here, or a change to it would go on replaying the
  // old ones.
  Source source{rect, style, painter.toScreen(), color, painter.alpha()};
  if (source == paintedFrom_) {
    if (painted_.indices.empty()) return;
    painter.UsePlainColor();
    painter.Replay(painted_);
    return;
  }
  PaintAnew(painter, rect);
  // Also runs when PaintAnew added nothing. The empty record then lets later frames return early.
  painter.Record(painted_);
  paintedFrom_ = std::move(source);
}

void Shape::PaintAnew(CanvasPainter& painter, const Rect& rect) const {
  const RoundedBox box(painter, rect, style.radius);
  if (box.empty()) return;

  painter.UsePlainColor();
  const Vec2 scale = painter.toScreen().scale();
  const float pixelsPerUnit = std::min(scale.x, scale.y);
  if (style.shadow.a > 0) PaintShadow(painter, *this, pixelsPerUnit);

  const Ramp fill{painter.Tinted(style.bottom.value_or(style.top)), painter.Tinted(style.top)};
  const Ramp border{painter.Tinted(style.borderBottom.value_or(style.borderTop)),
                    painter.Tinted(style.borderTop)};
  const bool hasBorder = style.borderWidth > 0 && !border.clear();
  // Only the shadow is left to see, and it has been added already.
  if (!hasBorder && fill.clear()) return;

  const Ramp edge = hasBorder ? border.Over(fill) : fill;
  const float fringe = box.crisp() ? 0 : kFringe;
  std::uint32_t contour = box.Contour(fringe, edge);
  if (fringe > 0) box.Band(contour, box.Contour(-fringe, Flat(Color::Clear())));
  if (hasBorder) {
    // Whole pixels, and at least one: 1.2 units at 2 pixels a unit are 2.4, and become 2.
    const float width = std::max(std::round(style.borderWidth * pixelsPerUnit), 1.0f);
    // In a thinner border this contour would not lie further in than the first one, so it is left
    // out.
    if (width > 2 * fringe) contour = box.Band(contour, box.Contour(width - fringe, edge));
    // The colour changes from border to fill across this band. Without a fringe its two contours
    // coincide, and the change is sharp.
    contour = box.Band(contour, box.Contour(width + fringe, fill));
  }
  if (!fill.clear()) box.Fill(contour);
}

}  // namespace Engine
