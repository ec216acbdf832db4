// What the loaders of the inventory sheets share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/csv/row.h"
#include "player/library/price.h"

namespace Ostrel {

// The reader cannot guess the header of a sheet that holds only text.
enum class SheetHeader { Guessed, FirstRow };

// The data rows; when there are none, "failed to load `what` csv" is logged.
std::vector<CSV::Row> ReadSheetRows(std::string_view path, std::string_view what,
                                    SheetHeader header = SheetHeader::Guessed);

// The cells of the columns that `pattern` names with {0} = 1, 2..., for as long as the row has them.
std::vector<CSV::Cell> NumberedCells(const CSV::Row& row, std::string_view pattern);

// A copy of the listed price for going on from `level`; none at the top, and for a price that is unknown.
std::optional<Price> UpgradePriceAt(const std::vector<std::string>& priceIDs, int level, int maxLevel);

}  // namespace Ostrel
