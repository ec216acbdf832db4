/*
 * Composes the shape styles of the interface from the palette and a few colours of its own.
 * Window, Card, Well, Pill and Strip are fixed looks, while the others derive theirs from a colour
 * that the caller gives. TintedCard starts from Card, so a change to Card's radius or shadow
 * reaches it too.
 */
#include "content/ui/theme.h"

namespace Content::Theme {
namespace {

constexpr float kFullyRound = 1000;

// A share of 0 keeps the colour and 1 gives white: a channel at 0.4 with a share of 0.35 becomes
// 0.4 + 0.6 * 0.35 = 0.61.
Color Lightened(Color color, float share) { return Lerp(color, Color::White(), share); }

}  // namespace

ShapeStyle Window() {
  return {.top = Color::Hex(0x1f3260),
          .bottom = Color::Hex(0x121e3d),
          .radius = 40,
          .borderWidth = 5,
          .borderTop = kEdge,
          .borderBottom = kSlate,
          .shadow = kInk.WithAlpha(0.6f),
          .shadowBlur = 28,
          .shadowOffset = {0, -10}};
}

ShapeStyle Card() {
  return {.top = Color::Hex(0x2e4680),
          .bottom = Color::Hex(0x203362),
          .radius = kRadius,
          .borderWidth = 4,
          .borderTop = kEdge,
          .borderBottom = kNavy,
          .shadow = kInk.WithAlpha(0.5f),
          .shadowBlur = 8,
          .shadowOffset = {0, -6}};
}

ShapeStyle TintedCard(Color tint) {
  ShapeStyle style = Card();
  // The tint makes up 62% of the top but 22% of the bottom, so the card looks lit from above.
  style.top = Lerp(kSlate, tint, 0.62f);
  style.bottom = Lerp(kNight, tint, 0.22f);
  style.borderWidth = 5;
  style.borderTop = Lightened(tint, 0.35f);
  style.borderBottom = tint.Shaded(0.6f);
  return style;
}

ShapeStyle Well() {
  // The border is dark above and lighter below, the reverse of Card, which makes the surface look
  // sunken.
  return {.top = Color::Hex(0x091126),
          .bottom = kNight,
          .radius = kRadius,
          .borderWidth = 3,
          .borderTop = kInk,
          .borderBottom = kSlate};
}

ShapeStyle Pill() {
  return {.top = kInk.WithAlpha(0.8f), .radius = kFullyRound, .borderWidth = 3, .borderTop = kSlate};
}

ShapeStyle Strip() { return {.top = Color::Hex(0x1b2c56), .bottom = kNight}; }

ShapeStyle Glossy(Color color, float radius) {
  return {.top = Lightened(color, 0.18f),
          .bottom = color.Shaded(0.84f),
          .radius = radius,
          .borderWidth = 4,
          .borderTop = Lightened(color, 0.55f),
          .borderBottom = color.Shaded(0.8f)};
}

ShapeStyle Outline(Color color, float width, float radius) {
  return {.top = Color::Clear(), .radius = radius, .borderWidth = width, .borderTop = color};
}

ShapeStyle Flat(Color color, float radius) { return {.top = color, .radius = radius}; }

}  // namespace Content::Theme
