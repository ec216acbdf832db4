// An amount of each of several currencies: what an upgrade costs, or what a new level pays.
#pragma once

#include <string>
#include <vector>

#include "player/wallet/currency.h"

namespace CSV {
class Row;
}

namespace Ostrel {

struct Price {
  static Price FromRow(const CSV::Row& row);

  Price GetDuplicate() const { return *this; }
  // The positive amounts, in the order of the fields.
  std::vector<Currency> ToCurrencies() const;

  std::string ID = "custom";
  int gold = 0;
  int platinum = 0;
  int Tech = 0;
  int stamina = 0;
  int commandPoints = 0;
  int crystals = 0;
  int materials = 0;
  int blueprints = 0;
  std::string materialSubID;
  std::string bluePrintsSubID;
};

}  // namespace Ostrel
