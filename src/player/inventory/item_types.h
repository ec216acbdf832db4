// The kinds of item, and the slots that gear and stars are worn in.
#pragma once

#include <array>

#include "engine/core/random.h"
#include "foundation/text/enum_names.h"

namespace Ostrel {

enum class ItemType { STAR, GEAR, WEAPON };
ENUM_NAMES(ItemType, STAR, GEAR, WEAPON);

// ANY marks a kind of star that fits every slot, and NONE an item that is not worn.
enum class LoadoutSlotType { HAT, VEST, BOOTS, RADIO, POUCHES, DOGTAGS, NUM_SLOTS, ANY, NONE };
ENUM_NAMES(LoadoutSlotType, HAT, VEST, BOOTS, RADIO, POUCHES, DOGTAGS, NUM_SLOTS, ANY, NONE);

inline constexpr std::array kWearableSlots = {LoadoutSlotType::HAT,     LoadoutSlotType::VEST,
                                              LoadoutSlotType::BOOTS,   LoadoutSlotType::RADIO,
                                              LoadoutSlotType::POUCHES, LoadoutSlotType::DOGTAGS};

inline constexpr int kMaxStarRank = 7;

inline LoadoutSlotType RandomWearableSlot() {
  return kWearableSlots[Random::Range(0, static_cast<int>(kWearableSlots.size()))];
}

}  // namespace Ostrel
