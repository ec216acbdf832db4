// The balance providers that read comma-separated tables, one type a row.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/csv/sheet.h"
#include "script/balance/balance_provider.h"

namespace Game::Balance {

// Ends a load that meets a type for the second time. The rows before it stay loaded.
class DuplicateTypeError : public std::runtime_error {
 public:
  explicit DuplicateTypeError(Zamber::Symbol type);
};

namespace CSVBalanceUtils {

// The first header that is "name", "typename" or "id" in any letter case.
std::optional<std::string> FindTypeNameColumn(const CSV::Sheet& sheet);

// Hands over every row of every table in order. A table that cannot be used is logged and passed over.
void ReadRows(const std::vector<std::string>& paths,
              const std::function<void(Zamber::Symbol, Columns)>& onRow);

}  // namespace CSVBalanceUtils

// The base values of each type.
class CSVBalanceSourceDB final : public IBalanceProvider {
 public:
  void LoadFromCSV(const std::vector<std::string>& paths);

  std::string ProviderName() const override { return "CSVBalanceSourceDB"; }
  std::vector<Zamber::Symbol> AvailableTypes() const override { return sources_.Keys(); }
  std::optional<BalanceBundle> TryGetBalance(Zamber::Symbol typeName) const override;

 private:
  OrderedMap<Zamber::Symbol, BalanceBundle> sources_;
};

// What each upgrade changes.
class CSVBalanceModifierDB final : public IBalanceModifierProvider {
 public:
  void LoadFromCSV(const std::vector<std::string>& paths);

  std::string ProviderName() const override { return "CSVBalanceModifierDB"; }
  std::vector<Zamber::Symbol> AvailableTypes() const override { return modifiers_.Keys(); }
  // The pointer lasts until the next load.
  const ModifierBundle* TryGet(Zamber::Symbol typeName) const override { return modifiers_.Find(typeName); }

 private:
  OrderedMap<Zamber::Symbol, ModifierBundle> modifiers_;
};

}  // namespace Game::Balance
