// What a column of a balance table can hold.
#pragma once

#include <string>
#include <variant>

#include "script/ordered_map.h"

namespace Game::Balance {

// The tables give floats, bools and texts; other providers may bring the rest.
using BalanceValue = std::variant<float, double, int, bool, std::string>;

// A table's row may have thousands of columns.
using Columns = OrderedMap<std::string, BalanceValue, true>;

// { 'Type': Explosive,'Damage': 12.5 }
std::string ToString(const Columns& columns);

}  // namespace Game::Balance
