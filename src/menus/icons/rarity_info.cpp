/*
 * Keeps the names and colours of the star ranks in one table and turns its hexadecimal strings
 * into colours on request. The public getters go through Lookup, which sends a rank out of range
 * to row 0.
 */
#include "menus/icons/rarity_info.h"

#include <array>
#include <charconv>

#include "foundation/text.h"

namespace RarityInfo {
namespace {

struct Rarity {
  const char* name;
  const char* color;
  const char* background;
};

// The rank is the index, so the order matters. A higher maxRarity needs a new row, or the last one
// would hold null pointers.
constexpr std::array<Rarity, maxRarity + 1> kRarities{{
    {"Unknown", "af18e7ff", "00000064"},
    {"Common", "c2c2c2ff", "8a8a8a64"},
    {"Uncommon", "60CC29ff", "bbff9964"},
    {"Rare", "11a3ffff", "4dacff64"},
    {"Epic", "9211ffff", "ffacff64"},
    {"Elite", "FF9200ff", "ff790064"},
    {"Supreme", "ffd511ff", "ffbe0064"},
    {"Unrivaled", "ff0000ff", "ff000050"},
}};

const Rarity& Lookup(int rarity) { return kRarities[rarity >= 1 && rarity <= maxRarity ? rarity : 0]; }

float Channel(std::string_view hex, int index) {
  // Two digits a channel: index 1 of "60CC29ff" reads "CC", which is 204 and gives 0.8.
  const char* first = hex.data() + 2 * index;
  unsigned byte = 0;
  // Parsing stops at the first character that is no digit, so "4g" ends early and is rejected.
  if (std::from_chars(first, first + 2, byte, 16).ptr != first + 2) {
    throw FormatError("Not a hexadecimal colour: " + std::string(hex));
  }
  return static_cast<float>(byte) / 255;
}

}  // namespace

Color FromHex(std::string_view hex) {
  if (hex.size() < 6) throw FormatError("Needs a string with a length of at least 6");
  // Alpha is read only when both its digits are there, and is otherwise 1.
  return {Channel(hex, 0), Channel(hex, 1), Channel(hex, 2), hex.size() > 7 ? Channel(hex, 3) : 1};
}

Color ColorFromRarity(int rarity) { return FromHex(Lookup(rarity).color); }

Color BGColorFromRarity(int rarity) { return FromHex(Lookup(rarity).background); }

std::string RarityNameFromRarity(int rarity) { return Lookup(rarity).name; }

std::string HexFromRarity(int rarity) { return ToUpper(std::string_view(Lookup(rarity).color, 6)); }

}  // namespace RarityInfo
