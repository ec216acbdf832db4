/*
 * Matches buffs by their stat's name, whatever its letter case, and sums the values of those that
 * match.
 */
#include "player/upgrades/weapon_buff.h"

#include "foundation/text/strings.h"

WeaponBuff::WeaponBuff(std::string_view stat, float value) : stat(ToLower(stat)), value(value) {}

bool WeaponBuff::IsSameAs(const WeaponBuff& other) const { return EqualsIgnoreCase(stat, other.stat); }

void WeaponBuff::Merge(const WeaponBuff& other) {
  if (IsSameAs(other)) value += other.value;
}
