// A kind of star: the stats it raises, and by how much at each rank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/library/library_item.h"

namespace CSV {
class Row;
}

namespace Ostrel {

struct LibraryStar : LibraryItem {
  // One value for each of the star's stats.
  struct RankValues {
    // Appends the numbers of a comma-separated list, skipping whatever is not one.
    void Read(std::string_view text);
    // 0 beyond the values.
    float Get(int i) const;
    void Add(const RankValues& other);
    RankValues Clone() const { return *this; }
    int numValues() const { return static_cast<int>(values.size()); }
    // `description` with "{0}", "{1}"... replaced by the rounded values.
    std::string Describe(std::string_view description) const;

    std::vector<float> values;
  };

  LibraryStar() : LibraryItem(ItemType::STAR) {}
  static LibraryStar FromRow(const CSV::Row& row);

  const RankValues* GetRankValues(int level) const;
  std::string GetDescriptionForLevel(int level) const;

  std::string description;
  LoadoutSlotType possibleSlot = LoadoutSlotType::HAT;
  int minRank = 0;
  int maxRank = 0;
  std::vector<RankValues> rankValues;  // from rank 1
  std::vector<std::string> stats;
  int levelReq = 0;  // the player level from which it drops
};

}  // namespace Ostrel
