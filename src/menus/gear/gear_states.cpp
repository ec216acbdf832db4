/*
 * Turns slots, ranks and stars into the names of deck states, and fetches the active loadout from
 * the player's profile. The profile's loadouts must exist before ActiveLoadout or ShowStarMarks is
 * called.
 */
#include "menus/gear/gear_states.h"

#include "foundation/text.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

Loadout& ActiveLoadout() { return PlayerProfile::instance().loadouts->GetActiveLoadout(); }

std::string SlotState(LoadoutSlotType slot) { return ToLower(EnumName(slot)); }

std::string RankState(const InventoryItem* star) { return star ? "rank" + ToText(star->level) : "empty"; }

std::string FrameState(int rank) { return "frame" + ToText(rank); }

void ShowStarMarks(std::span<const Ref<Utils::UI::UIDeck>> marks, LoadoutSlotType slot) {
  const std::vector<ItemPtr> stars = ActiveLoadout().GetItems(slot);
  // Stops at the shorter list: with 4 marks and 3 positions, the fourth mark keeps its state. A
  // null star becomes "empty".
  for (std::size_t i = 0; i < std::min(marks.size(), stars.size()); ++i) {
    marks[i]->SetStateDeferred(RankState(stars[i].get()));
  }
}

std::string DescribeStar(const InventoryItem& star) {
  const auto* kind = star.GetLibraryItem<LibraryStar>();
  return kind ? kind->GetDescriptionForLevel(star.level) : "";
}

}  // namespace Ostrel
