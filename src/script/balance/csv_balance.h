// The balance providers that read comma-separated tables, one type a row.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/csv/sheet.h"
#include "foundation/data/text_asset_file.h"
#include "foundation/helpers/generator.h"
#include "script/balance/balance_provider.h"

namespace Game::Balance {

// Ends a load that meets a type for the second time. The rows before it stay loaded.
class DuplicateTypeError : public std::runtime_error {
 public:
  explicit DuplicateTypeError(Zamber::Symbol type);
};

namespace CSVBalanceUtils {

// A file for each path, opened only as it is asked for. An empty path is logged and passed over.
Generator<TextAssetFile> Open(std::vector<std::string> paths);
// A sheet for each file that is open; one that is not is logged and passed over. Each file is let go of when
// the next sheet is asked for.
Generator<CSV::Sheet> Read(Generator<TextAssetFile> files);
// The first header that is "name", "typename" or "id" in any letter case.
std::optional<std::string> FindTypeNameColumn(const CSV::Sheet& sheet);

}  // namespace CSVBalanceUtils

// The base values of each type.
class CSVBalanceSourceDB final : public IBalanceProvider {
 public:
  // A bundle for each row of each sheet that has a column of type names; a sheet without one is logged and
  // passed over.
  static Generator<BalanceBundle> MakeSources(Generator<CSV::Sheet> sheets);
  // The tables are read one at a time, and a type met for the second time ends the load.
  void LoadFromCSV(const std::vector<std::string>& paths);

  std::string ProviderName() const override { return "CSVBalanceSourceDB"; }
  std::vector<Zamber::Symbol> AvailableTypes() const override { return sources_.Keys(); }
  std::optional<BalanceBundle> TryGetBalance(Zamber::Symbol typeName) const override;

 private:
  OrderedMap<Zamber::Symbol, BalanceBundle, true> sources_;
};

// What each upgrade changes.
class CSVBalanceModifierDB final : public IBalanceModifierProvider {
 public:
  // Each row's type and what it changes, by the rules of the sources.
  static Generator<std::pair<Zamber::Symbol, ModifierBundle>> MakeMods(Generator<CSV::Sheet> sheets);
  // As the sources' load.
  void LoadFromCSV(const std::vector<std::string>& paths);

  std::string ProviderName() const override { return "CSVBalanceModifierDB"; }
  std::vector<Zamber::Symbol> AvailableTypes() const override { return modifiers_.Keys(); }
  // The pointer lasts until the next load.
  const ModifierBundle* TryGet(Zamber::Symbol typeName) const override { return modifiers_.Find(typeName); }

 private:
  OrderedMap<Zamber::Symbol, ModifierBundle, true> modifiers_;
};

}  // namespace Game::Balance
