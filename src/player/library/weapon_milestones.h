// The special abilities that weapons gain at certain levels, with the texts that describe them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Milestone {
  std::string ID;
  std::string description;
};

class WeaponMilestones {
 public:
  static constexpr std::string_view milestonesCSVFile = "Inventory/milestones.csv";

  void Load();
  const Milestone* GetMilestone(std::string_view ID) const;

  std::vector<Milestone> milestoneList;
};
