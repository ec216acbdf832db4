/*
 * Loads the milestone texts and finds them by ID for the weapons, which store only the IDs.
 */
#include "player/library/weapon_milestones.h"

#include "player/library/inventory_sheets.h"
#include "player/lookup.h"

void WeaponMilestones::Load() {
  // Clearing first keeps a reload from doubling the entries, but pointers from GetMilestone do not
  // outlive it.
  milestoneList.clear();
  for (const CSV::Row& row :
       Ostrel::ReadSheetRows(milestonesCSVFile, "milestones", Ostrel::SheetHeader::FirstRow)) {
    milestoneList.push_back({row.GetString("ID"), row.GetString("description")});
  }
}

const Milestone* WeaponMilestones::GetMilestone(std::string_view ID) const {
  return Ostrel::FindBy(milestoneList, &Milestone::ID, ID);
}
