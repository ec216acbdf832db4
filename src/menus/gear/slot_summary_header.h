// A slot's badge beside its five star marks, which bump when a star is equipped or unequipped.
#pragma once

#include <vector>

#include "engine/core.h"
#include "foundation/widgets/ui_deck.h"
#include "player/inventory/item_types.h"

namespace Ostrel {

class SlotSummaryHeader final : public Component {
 public:
  void SetupContent(LoadoutSlotType slot);

  // A copy of the mark fades in as it shrinks into place; in reverse it fades out as it grows.
  void BumpStar(int idx, bool reverse) { StartRoutine(AnimStarBump(idx, reverse)); }
  Routine AnimStarBump(int idx, bool reverse);

  Ref<Utils::UI::UIDeck> slotDeck;
  std::vector<Ref<Utils::UI::UIDeck>> starDecks;
};

}  // namespace Ostrel
