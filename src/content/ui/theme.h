// The look of the interface: deep navy panels with a lit edge, amber for the main action, green to confirm.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/math/color.h"

namespace Content::Theme {

// Colours

inline constexpr Color kInk = Color::Hex(0x070d1d);  // outlines and the deepest shadow
inline constexpr Color kNight = Color::Hex(0x0d1730);
inline constexpr Color kNavy = Color::Hex(0x17264a);
inline constexpr Color kSlate = Color::Hex(0x26396a);
inline constexpr Color kEdge = Color::Hex(0x5677c0);
inline constexpr Color kText = Color::White();
inline constexpr Color kTextDim = Color::Hex(0xa9bce4);
inline constexpr Color kAmber = Color::Hex(0xffb52e);
inline constexpr Color kGreen = Color::Hex(0x4fcf4a);
inline constexpr Color kBlue = Color::Hex(0x3f8cf2);
inline constexpr Color kRed = Color::Hex(0xf0483e);
inline constexpr Color kViolet = Color::Hex(0xa565f5);
inline constexpr Color kGrey = Color::Hex(0x66718c);
inline constexpr Color kScrim = Color::Hex(0x03060f, 0.78f);

// Sizes, in canvas units

inline constexpr float kTapSize = 110;  // the least that a finger can hit
inline constexpr float kSmallestText = 28;
inline constexpr float kMargin = 32;
inline constexpr float kGap = 20;
inline constexpr float kRadius = 28;
inline constexpr Vec2 kButtonSize{380, 124};

// The sorting orders of the game's canvases, bottom to top.

inline constexpr int kEnemyBarOrder = 5;
inline constexpr int kHudOrder = 10;
inline constexpr int kMenuOrder = 20;
inline constexpr int kPopupOrder = 30;
inline constexpr int kLoadingOrder = 100;
inline constexpr int kStandInOrder = 200;

// Text

struct TextStyle {
  float size = 36;
  Color color = kText;
  bool bold = true;
  float outline = 0.09f;

  constexpr TextStyle In(Color other) const { return {size, other, bold, outline}; }
  constexpr TextStyle Sized(float other) const { return {other, color, bold, outline}; }
};

inline constexpr TextStyle kDisplay{.size = 104, .outline = 0.07f};
inline constexpr TextStyle kTitle{.size = 58};
inline constexpr TextStyle kHeading{.size = 44};
inline constexpr TextStyle kLabel{.size = 36};
inline constexpr TextStyle kSmall{.size = kSmallestText};
inline constexpr TextStyle kBody{.size = 36, .bold = false, .outline = 0};
inline constexpr TextStyle kCaption{.size = 30, .color = kTextDim, .bold = false, .outline = 0};

// Shapes

// A popup or a page's main block.
ShapeStyle Window();
// An item that lies on a window or a page.
ShapeStyle Card();
// A card that is lit in a colour of its own: a rank, a damage type, an offer.
ShapeStyle TintedCard(Color tint);
// A hollow in a window, for lists and previews.
ShapeStyle Well();
// A dark lozenge behind a number or a short text.
ShapeStyle Pill();
// An opaque strip across the screen.
ShapeStyle Strip();
// A bright, rounded surface: the face of a button, the fill of a bar, a badge.
ShapeStyle Glossy(Color color, float radius = 24);
// A frame with nothing in it.
ShapeStyle Outline(Color color, float width = 6, float radius = 22);
ShapeStyle Flat(Color color, float radius = 0);

}  // namespace Content::Theme
