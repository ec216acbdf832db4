// One row of the currency sheet: a currency's texts, start value and regeneration.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/wallet/currency.h"

namespace Ostrel {

struct CurrencyInfo {
  static constexpr std::string_view expCSVFile = "Inventory/currencyInfo.csv";

  static std::vector<CurrencyInfo> Load();
  static CurrencyInfo Unknown();

  std::string type;
  std::string displayName;
  std::string description;
  int startValue = 0;
  float regen = 0;  // seconds a unit; 0 or less for a currency that does not regenerate
  int regenMax = 0;
  CurrencyTypes currencyType = CurrencyTypes::GOLD;
};

}  // namespace Ostrel
