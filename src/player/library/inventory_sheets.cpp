/*
 * Reads whole sheets into rows, gathers numbered columns out of one row, and resolves a level's
 * price ID through the item library.
 */
#include "player/library/inventory_sheets.h"

#include "engine/core/log.h"
#include "foundation/csv/io.h"
#include "foundation/text.h"
#include "player/library/item_library.h"
#include "player/lookup.h"

namespace Ostrel {

std::vector<CSV::Row> ReadSheetRows(std::string_view path, std::string_view what, SheetHeader header) {
  CSV::Sheet sheet = CSV::IO::Read(TextAssetFile(std::string(path)));
  if (header == SheetHeader::FirstRow) sheet.SetFirstRowAsHeader();
  if (sheet.IsEmpty()) Log::Error("failed to load {} csv", what);
  return sheet.GetRows();
}

std::vector<CSV::Cell> NumberedCells(const CSV::Row& row, std::string_view pattern) {
  std::vector<CSV::Cell> cells;
  // Stops at the first gap: if a row has level1, level2 and level4, only the first two are
  // gathered.
  for (int number = 1;; ++number) {
    const std::string column = FormatText(pattern, number);
    if (!row.Contains(column)) return cells;
    cells.push_back(row.Get(column));
  }
}

std::optional<Price> UpgradePriceAt(const std::vector<std::string>& priceIDs, int level, int maxLevel) {
  // With maxLevel 10, levels 0 to 9 have a price and level 10 has none.
  if (level < 0 || level >= maxLevel) return std::nullopt;

  const Price* price = ItemLibrary::instance().GetPrice(AtNearestLevel(priceIDs, level));
  // Callers write sub IDs into the result, so a copy keeps the library's own entry unchanged.
  return price ? std::optional(price->GetDuplicate()) : std::nullopt;
}

}  // namespace Ostrel
