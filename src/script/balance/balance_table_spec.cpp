/*
 * Looks up column rules by name within a category's spec, and specs by category within a config.
 */
#include "script/balance/balance_table_spec.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Game::Balance {

const BalanceValue* BalanceTableSpec::GetDefaultSourceValue(std::string_view column) const {
  const auto* spec = columns_.Find(column);
  return spec ? &(*spec)->DefaultSourceValue() : nullptr;
}

bool BalanceTableSpec::TypeCheck(std::string_view column, const BalanceValue& value) const {
  const auto* spec = columns_.Find(column);
  // An unknown column fails the check, whatever the value.
  return spec && (*spec)->TypeCheck(value);
}

bool Config::AddBalanceTableSpec(BalanceTableSpec spec) {
  if (GetTableSpec(spec.Category())) {
    Log::Error("{} already has a table spec.", spec.Category());
    return false;
  }
  // Growing the vector may move the specs, so pointers from GetTableSpec should be taken after the
  // last one is added.
  balanceTableSpecs_.push_back(std::move(spec));
  return true;
}

const BalanceTableSpec* Config::GetTableSpec(std::string_view category) const {
  const auto found = std::ranges::find(balanceTableSpecs_, category, &BalanceTableSpec::Category);
  return found != balanceTableSpecs_.end() ? &*found : nullptr;
}

}  // namespace Game::Balance
