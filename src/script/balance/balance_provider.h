// Where the balance database gets its numbers from: tables, or the player's inventory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/balance/balance_bundle.h"
#include "script/balance/modifier_bundle.h"
#include "script/symbol.h"

namespace Game::Balance {

class IProvider {
 public:
  virtual ~IProvider() = default;

  virtual std::string ProviderName() const = 0;
  virtual std::vector<Zamber::Symbol> AvailableTypes() const = 0;
};

class IBalanceProvider : public IProvider {
 public:
  // A bundle of the caller's own, which it may change.
  virtual std::optional<BalanceBundle> TryGetBalance(Zamber::Symbol typeName) const = 0;
};

class IBalanceModifierProvider : public IProvider {
 public:
  // The stored bundle itself, or none.
  virtual const ModifierBundle* TryGet(Zamber::Symbol typeName) const = 0;
};

}  // namespace Game::Balance
