/*
 * Adds a line of text for each entry of a loadout's summary, or shows a hint if there are none.
 * Lines are only ever added, so a second Setup would append to the first.
 */
#include "menus/gear/loadout_summary_popup.h"

#include "engine/canvas/text.h"

namespace Ostrel {

void LoadoutSummaryPopup::Setup(const Loadout& loadout) {
  const std::vector<LoadoutSummaryEntry>& entries = loadout.GetLoadoutSummary().entries;
  for (const LoadoutSummaryEntry& entry : entries) {
    lineTemplate->Instantiate(listParrent).GetInChildren<Text>()->text = entry.GetDescription();
  }
  emptyListHint->SetActive(entries.empty());
}

}  // namespace Ostrel
