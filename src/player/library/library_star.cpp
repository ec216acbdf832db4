/*
 * Reads a kind of star from one sheet row and answers queries about its values by rank. Each rank
 * has its own list of numbers, and these also fill the placeholders of the description.
 */
#include "player/library/library_star.h"

#include "engine/core/log.h"
#include "foundation/text.h"
#include "player/library/inventory_sheets.h"
#include "player/lookup.h"

namespace Ostrel {

void LibraryStar::RankValues::Read(std::string_view text) {
  for (const std::string& part : Split(text, ',')) {
    // A skipped part leaves no hole: "5,x,7" gives 5 at index 0 and 7 at index 1.
    if (const std::optional<float> value = TryParseFloat(part)) values.push_back(*value);
  }
}

float LibraryStar::RankValues::Get(int i) const {
  const float* value = ElementAt(values, i);
  return value ? *value : 0;
}

void LibraryStar::RankValues::Add(const RankValues& other) {
  // The number of values stays as it was: adding {1, 2, 3} to {10, 20} gives {11, 22}, and a
  // shorter list adds 0 where it has ended.
  for (int i = 0; i < numValues(); ++i) values[i] += other.Get(i);
}

std::string LibraryStar::RankValues::Describe(std::string_view description) const {
  std::vector<int> rounded;
  // Rounding is for the text only; the stored values keep their fractions.
  for (const float value : values) rounded.push_back(RoundToInt(value));
  return FillPlaceholders(description, rounded);
}

LibraryStar LibraryStar::FromRow(const CSV::Row& row) {
  LibraryStar star;
  star.ID = row.GetString("ID");
  star.description = row.GetString("Description");
  star.minRank = row.GetInt("MinimumRank");
  star.maxRank = row.GetInt("MaximumRank");
  star.levelReq = row.GetInt("UnlockLevel");

  for (const char* column : {"stat_1", "stat_2", "stat_3"}) {
    if (std::string stat = row.GetString(column); !stat.empty()) star.stats.push_back(std::move(stat));
  }

  const std::string slotName = row.GetString("GearSlot");
  if (const auto slot = TryParseEnum<LoadoutSlotType>(slotName)) {
    star.possibleSlot = *slot;
  } else {
    // The star is still returned, with its slot left at the default, HAT.
    Log::Error("invalid gear slot: {} on item: {}", slotName, star.ID);
  }

  // Each cell adds an entry even if it holds no numbers, so the entry for rank 3 stays at index 2.
  for (const CSV::Cell& cell : NumberedCells(row, "Rank{0}Values"))
    star.rankValues.emplace_back().Read(cell.StringValue);
  return star;
}

const LibraryStar::RankValues* LibraryStar::GetRankValues(int level) const {
  return AtLevel(rankValues, level);
}

std::string LibraryStar::GetDescriptionForLevel(int level) const {
  // A level without values gives an empty text, not the description with its placeholders
  // unfilled.
  const RankValues* values = GetRankValues(level);
  return values ? values->Describe(description) : "";
}

}  // namespace Ostrel
