// What the stars of a loadout add up to, with one entry for each kind of star.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "player/library/library_star.h"

namespace Ostrel {

using StatAction = std::function<void(const std::string& stat, float value)>;

struct LoadoutSummaryEntry {
  void Add(const LibraryStar& star, int level);
  std::string GetDescription() const { return rankValues.Describe(description); }
  // A stat such as "Mortar.RocketLauncher.dmg" reaches, as "dmg", only the askers it names; one without a dot
  // reaches every asker.
  void ForEachStat(std::string_view itemID, const StatAction& action) const;

  std::string id;
  std::string description;
  LibraryStar::RankValues rankValues;
  std::vector<std::string> stats;
};

struct LoadoutSummary {
  void AddItem(const LibraryStar& star, int level);
  void ForEachStat(std::string_view itemID, const StatAction& action) const;

  std::vector<LoadoutSummaryEntry> entries;
};

}  // namespace Ostrel
