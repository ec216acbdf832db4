// The changes that one upgrade makes to the balance of a type, column by column.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "script/balance/balance_value.h"

namespace Game::Balance {

class ModifierBundle {
 public:
  ModifierBundle() = default;
  explicit ModifierBundle(Columns modifiers) : modifiers_(std::move(modifiers)) {}

  void SetUnchecked(std::string key, BalanceValue value) { modifiers_.Set(std::move(key), std::move(value)); }
  const BalanceValue* TryGetMod(std::string_view key) const { return modifiers_.Find(key); }

  std::string ToString() const { return Balance::ToString(modifiers_); }

 private:
  Columns modifiers_;
};

}  // namespace Game::Balance
