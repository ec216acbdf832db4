// What the gear screens share: the loadout that they show, and the names of their decks' states.
#pragma once

#include <span>
#include <string>

#include "foundation/widgets/ui_deck.h"
#include "player/loadouts/loadout.h"

namespace Ostrel {

Loadout& ActiveLoadout();

// "hat", "vest" and so on.
std::string SlotState(LoadoutSlotType slot);
// "rank1" to "rank7", and "empty" for no star.
std::string RankState(const InventoryItem* star);
// "frame1" to "frame7".
std::string FrameState(int rank);

// One mark for each of the slot's positions in the active loadout. They change at their next frame.
void ShowStarMarks(std::span<const Ref<Utils::UI::UIDeck>> marks, LoadoutSlotType slot);

// What the star does at its rank.
std::string DescribeStar(const InventoryItem& star);

}  // namespace Ostrel
