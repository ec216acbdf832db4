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

inline Color commonColor() { return ColorFromRarity(1); }
inline Color commonBGColor() { return BGColorFromRarity(1); }
inline Color uncommonColor() { return ColorFromRarity(2); }
inline Color uncommonBGColor() { return BGColorFromRarity(2); }
inline Color rareColor() { return ColorFromRarity(3); }
inline Color rareBGColor() { return BGColorFromRarity(3); }
inline Color epicColor() { return ColorFromRarity(4); }
inline Color epicBGColor() { return BGColorFromRarity(4); }
inline Color legendaryColor() { return ColorFromRarity(5); }
inline Color legendaryBGColor() { return BGColorFromRarity(5); }
inline Color supremeColor() { return ColorFromRarity(6); }
inline Color supremeBGColor() { return BGColorFromRarity(6); }
inline Color unrivaledColor() { return ColorFromRarity(7); }
inline Color unrivaledBGColor() { return BGColorFromRarity(7); }
inline Color emptyColor() { return ColorFromRarity(0); }
inline Color emptyBGColor() { return BGColorFromRarity(0); }

}  // namespace RarityInfo
