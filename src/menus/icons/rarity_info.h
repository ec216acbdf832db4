// The names and colours of the star ranks, from 1. Any other rank is "Unknown" and has the empty colours.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace RarityInfo {

inline constexpr int maxRarity = 7;

// From "rrggbb" or "rrggbbaa"; throws FormatError for anything shorter or not hexadecimal.
Color FromHex(std::string_view hex);

Color ColorFromRarity(int rarity);
Color BGColorFromRarity(int rarity);
std::string RarityNameFromRarity(int rarity);

// The rank's colour as "RRGGBB", for markup.
std::string HexFromRarity(int rarity);

inline Color emptyColor() { return ColorFromRarity(0); }
inline Color emptyBGColor() { return BGColorFromRarity(0); }

}  // namespace RarityInfo
