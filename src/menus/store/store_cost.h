// A price as the store's catalog writes it: "platinum,50", "gold,100,ad" or "platinum,900,10".
#pragma once

#include <string>
#include <string_view>

#include "player/wallet/currency.h"

struct StoreCost {
  // Throws FormatError unless the text begins with a currency and a whole number.
  static StoreCost Parse(std::string_view text);

  Ostrel::CurrencyTypes currency = Ostrel::CurrencyTypes::GOLD;
  int amount = 0;
  std::string amountText;  // as written, for the price label
  std::string extra;       // the third field, when there is one
};

// The name of a currency's picture in the store's sprite buckets.
std::string CurrencySpriteName(Ostrel::CurrencyTypes currency);
