// The numbers of every agent type: drawn from providers, completed with defaults and changed by upgrades.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/balance/csv_balance.h"
#include "script/symbol_tree.h"

namespace Game::Balance {

// The first provider to offer a type keeps it.
class BalanceDB {
 public:
  void Initialize(Config config) { config_ = std::move(config); }
  bool IsInitialized() const { return config_.has_value(); }

  // Both throw DuplicateTypeError; no type of a source load that failed is registered.
  void LoadSourceCSVs(const std::vector<std::string>& paths);
  void LoadModifierCSVs(const std::vector<std::string>& paths) { modProvider_.LoadFromCSV(paths); }
  // The provider must outlive the database.
  void AddExternalBalanceProvider(const IBalanceProvider& provider);

  // A new bundle, with its category's defaults, for the type or for the registered type that it extends:
  // Weapon.AutoCannon.Base gets that of Weapon.AutoCannon.
  std::optional<BalanceBundle> TryGetBalance(Zamber::Symbol type) const;
  bool HasBalance(Zamber::Symbol type) const { return TryGetBalance(type).has_value(); }
  // The registered type whose provider TryGetBalance asks for the type, or none. Two types with the same one
  // get equal bundles.
  std::optional<Zamber::Symbol> ProvidingType(Zamber::Symbol type) const;

  // For exactly that type.
  const ModifierBundle* TryGetModifier(Zamber::Symbol type) const { return modProvider_.TryGet(type); }
  // Types without modifiers are left out.
  std::vector<const ModifierBundle*> GetModifiers(std::span<const Zamber::Symbol> types) const;
  // Nothing happens in a category without a table spec.
  void ApplyModifiers(IBalanceBundle& source, const ModifierBundle& modifier) const;

  std::shared_ptr<IBalanceBundle> CreateDefaultBalanceBundle(Zamber::Symbol type) const;
  void AssignDefaultsToMissingColumns(BalanceBundle& bundle) const;
  // Warns of the columns of its category that the bundle lacks.
  void PrintMissing(const BalanceBundle& bundle, const IBalanceProvider& provider) const;
  static void VerboseLog(std::string_view text);

 private:
  // None also for a spec without columns.
  const BalanceTableSpec* SpecOf(Zamber::Symbol type) const;

  Zamber::SymbolTree<const IBalanceProvider*> balanceProviders_;
  std::list<CSVBalanceSourceDB> sourceStores_;
  CSVBalanceModifierDB modProvider_;
  std::optional<Config> config_;
};

}  // namespace Game::Balance
