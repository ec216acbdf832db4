// Each damage type owns a colour, wherever it shows.
#pragma once

#include "engine/math/color.h"

namespace Content::EffectColors {

inline constexpr Color kBallistic = Color::Hex(0xffc247);
inline constexpr Color kEnergy = Color::Hex(0xff5ad9);
inline constexpr Color kExplosive = Color::Hex(0xff6a2b);
inline constexpr Color kCryo = Color::Hex(0x7fe3ff);
inline constexpr Color kElectronic = Color::Hex(0x7d8cff);
inline constexpr Color kToxic = Color::Hex(0x8be33c);

inline constexpr Color kHostile = Color::Hex(0xff2e3f);  // whatever the machines fire at the wall
inline constexpr Color kSoot = Color::Hex(0x352c38);
inline constexpr Color kSmoke = Color::Hex(0xd9d2d6);
inline constexpr Color kDust = Color::Hex(0x7d5a44);
inline constexpr Color kSteel = Color::Hex(0x454b5c);

// Towards white: the heart of a flame or a bolt.
constexpr Color Hot(Color color, float heat = 0.7f) { return color + (Color::White() - color) * heat; }

}  // namespace Content::EffectColors
