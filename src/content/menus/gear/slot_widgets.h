// The widgets that show a gear slot: its piece, its star marks, and its stars' effects.
#pragma once

#include <string>
#include <vector>

#include "content/ui/kit.h"
#include "menus/gear/gear_icon.h"
#include "menus/gear/slot_summary_header.h"
#include "menus/gear/star_summary.h"

namespace Content {

inline constexpr Vec2 kGearTileSize{216, 206};

Widget<Ostrel::GearIcon> GearTile(SceneObject& parent, std::string name, Ostrel::LoadoutSlotType slot,
                                  bool clickable);

// Covers its parent, which is about 65 high.
Widget<Ostrel::SlotSummaryHeader> SlotHeader(SceneObject& parent, std::string name);

// Fills `list` from the top with an entry for each position of a slot.
std::vector<Ref<Ostrel::StarSummary>> AddStarSummaries(Node list);

}  // namespace Content
