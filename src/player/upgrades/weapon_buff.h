// A value added to a named stat: the form in which stars and upgrade cards reach the weapons and the wall.
#pragma once

#include <string>
#include <string_view>

struct WeaponBuff {
  // Keeps the stat's name in lower case.
  WeaponBuff(std::string_view stat, float value);

  bool IsSameAs(const WeaponBuff& other) const;
  // Adds the other's value when it is for the same stat.
  void Merge(const WeaponBuff& other);

  std::string stat;
  float value;
};
