#include "player/profile/experience_table.h"

#include "player/library/inventory_sheets.h"
#include "player/lookup.h"

void ExperienceTable::Load() {
  expTable.clear();
  lvlRewards.clear();
  for (const CSV::Row& row : Ostrel::ReadSheetRows(expCSVFile, "exp")) {
    expTable.push_back(row.GetInt("Experience"));
    lvlRewards.push_back(Ostrel::Price::FromRow(row));
  }
}

int ExperienceTable::LookupLevel(int exp) const {
  int level = 1;
  while (level < std::ssize(expTable) && exp >= expTable[level - 1]) ++level;
  return level;
}

float ExperienceTable::LookupLevelupProgress(int exp) const { return ProgressWithin(LookupLevel(exp), exp); }

float ExperienceTable::LookupLevelupProgressFromPrevLvl(int exp) const {
  return ProgressWithin(LookupLevel(exp) - 1, exp);
}

float ExperienceTable::ProgressWithin(int level, int exp) const {
  if (level < 1 || level >= std::ssize(expTable)) return 1;

  const std::int64_t lower = level > 1 ? expTable[level - 2] : 0;
  const std::int64_t upper = expTable[level - 1];
  if (upper == lower) return 1;
  return std::clamp(static_cast<float>(exp - lower) / static_cast<float>(upper - lower), 0.0f, 1.0f);
}

std::optional<Ostrel::Price> ExperienceTable::GetReward(int playerLevel) const {
  const Ostrel::Price* reward = Ostrel::AtLevel(lvlRewards, playerLevel);
  return reward ? std::optional(reward->GetDuplicate()) : std::nullopt;
}
