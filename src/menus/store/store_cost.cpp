/*
 * Splits a catalog price at its commas, and names the sprite for a currency.
 */
#include "menus/store/store_cost.h"

#include "foundation/text.h"

StoreCost StoreCost::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, ',');
  // "gold,100,ad" passes with "ad" as its extra; "gold" alone throws. A fourth field would be
  // ignored.
  if (fields.size() < 2) throw FormatError(FormatText("'{0}' is not a cost", text));
  return {.currency = ParseEnum<Ostrel::CurrencyTypes>(fields[0], LetterCase::Ignore),
          .amount = ParseInt(fields[1]),
          .amountText = fields[1],
          .extra = fields.size() > 2 ? fields[2] : ""};
}

std::string CurrencySpriteName(Ostrel::CurrencyTypes currency) { return "currency_" + ToText(currency); }
