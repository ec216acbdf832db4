/*
 * Reads a price from its sheet row and turns it into a list of the currencies it involves.
 */
#include "player/library/price.h"

#include "foundation/csv/row.h"

namespace Ostrel {

Price Price::FromRow(const CSV::Row& row) {
  // The sub IDs are not in the sheet and start empty; gear and weapons set them on their own
  // copies in GetUpgradePrice.
  return {
      .ID = row.GetString("ID"),
      .gold = row.GetInt("gold"),
      .platinum = row.GetInt("platinum"),
      .Tech = row.GetInt("tech"),
      .stamina = row.GetInt("stamina"),
      .commandPoints = row.GetInt("commandp_oints"),
      .crystals = row.GetInt("crystals"),
      .materials = row.GetInt("materials"),
      .blueprints = row.GetInt("blueprints"),
  };
}

std::vector<Currency> Price::ToCurrencies() const {
  using enum CurrencyTypes;
  std::vector<Currency> amounts = {
      {gold, GOLD},
      {platinum, PLATINUM},
      {Tech, TECH},
      {stamina, STAMINA},
      {commandPoints, COMMAND_POINTS},
      {crystals, CRYSTALS},
      {materials, MATERIALS, materialSubID},
      {blueprints, BLUEPRINTS, bluePrintsSubID},
  };
  // Zero and negative amounts are dropped, so a price of 100 gold and 2 blueprints gives two
  // entries, and a price of nothing gives an empty list.
  std::erase_if(amounts, [](const Currency& currency) { return currency.amount <= 0; });
  return amounts;
}

}  // namespace Ostrel
