#include "player/loadouts/loadout_summary.h"

#include "engine/core/log.h"
#include "foundation/text.h"
#include "player/lookup.h"

namespace Ostrel {

void LoadoutSummaryEntry::Add(const LibraryStar& star, int level) {
  const LibraryStar::RankValues* values = star.GetRankValues(level);
  if (!values) return;

  if (id.empty()) {
    *this = {
        .id = star.ID, .description = star.description, .rankValues = values->Clone(), .stats = star.stats};
  } else if (id != star.ID) {
    Log::Error("star id doesn't match with summary entry");
  } else if (stats != star.stats) {
    Log::Error("stats doesn't match for star: {}", star.ID);
  } else {
    rankValues.Add(*values);
  }
}

void LoadoutSummaryEntry::ForEachStat(std::string_view itemID, const StatAction& action) const {
  for (int i = 0; i < std::ssize(stats); ++i) {
    const float value = rankValues.Get(i);
    if (stats[i].empty() || value == 0) continue;

    std::vector<std::string> askers = Split(stats[i], '.');
    const std::string stat = askers.back();
    askers.pop_back();
    if (askers.empty() || std::ranges::count(askers, itemID) > 0) action(stat, value);
  }
}

void LoadoutSummary::AddItem(const LibraryStar& star, int level) {
  if (!star.GetRankValues(level)) return;

  LoadoutSummaryEntry* entry = FindBy(entries, &LoadoutSummaryEntry::id, star.ID);
  (entry ? *entry : entries.emplace_back()).Add(star, level);
}

void LoadoutSummary::ForEachStat(std::string_view itemID, const StatAction& action) const {
  for (const LoadoutSummaryEntry& entry : entries) entry.ForEachStat(itemID, action);
}

}  // namespace Ostrel
