/*
 * Turns the rows of the currency sheet into entries, in sheet order, and supplies a placeholder
 * entry for lookups that find nothing.
 */
#include "player/library/currency_info.h"

#include "player/library/inventory_sheets.h"

namespace Ostrel {

std::vector<CurrencyInfo> CurrencyInfo::Load() {
  std::vector<CurrencyInfo> infos;
  for (const CSV::Row& row : ReadSheetRows(expCSVFile, "currency info", SheetHeader::FirstRow)) {
    // The ID is used twice: as text it is kept as written, and as an enum member it falls back to
    // GOLD when it names none.
    infos.push_back({
        .type = row.GetString("ID"),
        .displayName = row.GetString("display_name"),
        .description = row.GetString("description"),
        .startValue = row.GetInt("start_value"),
        .regen = row.GetFloat("regen"),
        .regenMax = row.GetInt("regen_max"),
        .currencyType = TryParseEnum<CurrencyTypes>(row.GetString("ID")).value_or(CurrencyTypes::GOLD),
    });
  }
  return infos;
}

CurrencyInfo CurrencyInfo::Unknown() {
  return {.type = "UNKNOWN", .displayName = "UNKNOWN", .description = "UNKNOWN"};
}

}  // namespace Ostrel
