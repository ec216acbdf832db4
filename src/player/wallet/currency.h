// The kinds of currency, and an amount of one.
#pragma once

#include <string>
#include <string_view>

#include "foundation/text/enum_names.h"

namespace Ostrel {

enum class CurrencyTypes {
  GOLD,
  PLATINUM,
  TECH,
  STAMINA,
  COMMAND_POINTS,
  CRYSTALS,
  MATERIALS,
  BLUEPRINTS,
  ENERGY,
  EXPERIENCE,
  STARS,
  QF_CONSUMABLE,
  UNKNOWN,
};
ENUM_NAMES(CurrencyTypes, GOLD, PLATINUM, TECH, STAMINA, COMMAND_POINTS, CRYSTALS, MATERIALS, BLUEPRINTS,
           ENERGY, EXPERIENCE, STARS, QF_CONSUMABLE, UNKNOWN);

struct Currency {
  Currency() = default;
  Currency(int amount, CurrencyTypes type, std::string_view subType = {});

  // All in lower case: "gold", or with a sub-type "materials:hat" and "blueprints:weapon.mortar".
  static std::string TypeToID(CurrencyTypes type, std::string_view subType = {});

  CurrencyTypes GetCurrencyType() const;
  // What follows the colon, as "hat" of "materials:hat"; empty without one.
  std::string GetSubType() const;

  bool operator==(const Currency&) const = default;

  std::string ID;
  int amount = 0;
};

}  // namespace Ostrel
