/*
 * Writes a stat's name, value and gain into the three texts of its row, for fractional and for
 * whole numbers.
 */
#include "menus/armory/weapon_stat_entry.h"

#include <cmath>

#include "foundation/text.h"

void WeaponStatEntry::Set(std::string stat, float value, float nextValue) {
  constexpr float kSmallestGain = 0.001f;

  statText->text = std::move(stat);
  valueText->text = FormatText("{0:0.0#}", value);
  // A negative number brings its own sign, so only the plus is added. A change of 0.001 or less
  // counts as none and leaves the text empty.
  nextValueText->text = std::abs(nextValue) > kSmallestGain ? FormatText("<color=green>{0}{1:0.0#}</color>",
                                                                         nextValue > 0 ? "+" : "", nextValue)
                                                            : "";
}

void WeaponStatEntry::Set(std::string stat, int value, int nextValue) {
  statText->text = std::move(stat);
  valueText->text = ToText(value);
  nextValueText->text = nextValue != 0 ? FormatText("<color=green>+{0}</color>", nextValue) : "";
}
