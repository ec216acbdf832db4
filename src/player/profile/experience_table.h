// Turns total experience into a level and the progress towards the next, and knows each level's reward.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "player/library/price.h"

class ExperienceTable {
 public:
  static constexpr std::string_view expCSVFile = "Inventory/exp.csv";

  void Load();

  int LookupLevel(int exp) const;
  // From 0 to 1, and 1 at the top level.
  float LookupLevelupProgress(int exp) const;
  // The same for the level just left.
  float LookupLevelupProgressFromPrevLvl(int exp) const;
  std::optional<Ostrel::Price> GetReward(int playerLevel) const;

  // Both from level 1: the total experience at which the level ends, and the reward for reaching it.
  std::vector<int> expTable;
  std::vector<Ostrel::Price> lvlRewards;

 private:
  float ProgressWithin(int level, int exp) const;
};
