// The colours of everything that the defenders have built.
#pragma once

#include "content/models/parts.h"

namespace Content::OutpostColors {

inline constexpr Color kConcrete = Color::Hex(0xb4bccf);
inline constexpr Color kDeck = Color::Hex(0x56688f);
inline constexpr Color kIron = Color::Hex(0x2f3852);
inline constexpr Color kPaint = Color::Hex(0x3f74d8);
inline constexpr Color kAmber = Color::Hex(0xffb52e);
inline constexpr Surface kLamp = Glowing(Color::Hex(0x8ff0ff));

}  // namespace Content::OutpostColors
