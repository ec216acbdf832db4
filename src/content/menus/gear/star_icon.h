// The icon of a star, and the decks that picture ranks and gear slots.
#pragma once

#include <string>

#include "content/ui/kit.h"
#include "menus/gear/inventory_item_icon.h"

namespace Content {

inline constexpr Vec2 kStarIconSize{160, 160};

// Paths below data/Art, for Picture.
std::string StarArt(int rank);
std::string GearArt(Ostrel::LoadoutSlotType slot);

// The rank's colour, made calm enough to fill a card.
Color RankTint(int rank);

// "rank1" to "rank7", and "empty".
Widget<UIDeck> RankDeck(SceneObject& parent, std::string name);
// A picture for each slot, under its name in lower case.
Widget<UIDeck> SlotDeck(SceneObject& parent, std::string name,
                        std::string (*art)(Ostrel::LoadoutSlotType) = GearArt);

// Makes `root` an icon of kStarIconSize; it looks right at any square size.
Widget<Ostrel::InventoryItemIcon> BuildStarIcon(SceneObject& root);
// The same as a template, for lists that are filled as the game runs.
Asset<ObjectTemplate> StarIconTemplate();

}  // namespace Content
