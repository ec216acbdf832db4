/*
 * Writes a row's columns in their stored order; the visitor is generic, so each type a
 * BalanceValue can hold needs a ToText that takes it.
 */
#include "script/balance/balance_value.h"

#include <vector>

#include "foundation/text/formatting.h"

namespace Game::Balance {

std::string ToString(const Columns& columns) {
  std::vector<std::string> entries;
  for (const auto& [name, value] : columns) {
    const std::string text = std::visit([](const auto& held) { return ToText(held); }, value);
    entries.push_back(fmt::format("'{}': {}", name, text));
  }
  return fmt::format("{{ {} }}", Join(entries, ","));
}

}  // namespace Game::Balance
