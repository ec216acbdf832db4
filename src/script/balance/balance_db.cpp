/*
 * Finds the provider registered for a type, asks it for a bundle and fills the gaps from the table
 * spec of the type's category. Providers are held by pointer in a symbol tree, and those loaded
 * from CSV files are owned here. Modifiers are kept apart and reach a bundle only through
 * ApplyModifiers. Initialize must come first for specs to be found; without it, bundles get no
 * defaults and modifiers do nothing.
 */
#include "script/balance/balance_db.h"

#include "engine/core/log.h"
#include "foundation/text/strings.h"

namespace Game::Balance {

using Zamber::Symbol;

void BalanceDB::LoadSourceCSVs(const std::vector<std::string>& paths) {
  // Loaded aside first, so that a load that throws leaves no store behind. The store is then moved
  // to its final place before it is registered, because the tree keeps its address; a list does
  // not move its elements as it grows.
  CSVBalanceSourceDB store;
  store.LoadFromCSV(paths);
  AddExternalBalanceProvider(sourceStores_.emplace_back(std::move(store)));
}

void BalanceDB::AddExternalBalanceProvider(const IBalanceProvider& provider) {
  for (const Symbol type : provider.AvailableTypes()) balanceProviders_.Add(type, &provider);
}

std::optional<BalanceBundle> BalanceDB::TryGetBalance(Symbol type) const {
  const auto match = balanceProviders_.TryFindMatch(type);
  if (!match) return std::nullopt;

  // The provider is asked for the registered type, not the one requested: for
  // Weapon.AutoCannon.Base it is asked for Weapon.AutoCannon.
  std::optional<BalanceBundle> bundle = (*match.value)->TryGetBalance(match.path);
  if (bundle) {
    AssignDefaultsToMissingColumns(*bundle);
  } else {
    Log::Error(
        "This should not happen. Potential reason: SymbolTree is out-of-sync with registered balance "
        "providers.");
  }
  return bundle;
}

std::optional<Symbol> BalanceDB::ProvidingType(Symbol type) const {
  const auto match = balanceProviders_.TryFindMatch(type);
  return match ? std::optional(match.path) : std::nullopt;
}

std::vector<const ModifierBundle*> BalanceDB::GetModifiers(std::span<const Symbol> types) const {
  // The result keeps the order of the types, and a type given twice yields its modifiers twice.
  std::vector<const ModifierBundle*> modifiers;
  for (const Symbol type : types) {
    if (const ModifierBundle* modifier = TryGetModifier(type)) modifiers.push_back(modifier);
  }
  return modifiers;
}

void BalanceDB::ApplyModifiers(IBalanceBundle& source, const ModifierBundle& modifier) const {
  if (const BalanceTableSpec* spec = SpecOf(source.TypeName())) source.ApplyModifiers(*spec, modifier);
}

std::shared_ptr<IBalanceBundle> BalanceDB::CreateDefaultBalanceBundle(Symbol type) const {
  if (!SpecOf(type)) return std::make_shared<MissingBalanceSource>(type);

  const auto bundle = std::make_shared<BalanceBundle>(type);
  AssignDefaultsToMissingColumns(*bundle);
  return bundle;
}

void BalanceDB::AssignDefaultsToMissingColumns(BalanceBundle& bundle) const {
  const BalanceTableSpec* spec = SpecOf(bundle.TypeName());
  if (!spec) return;

  for (const auto& column : spec->ColumnSpecs()) {
    // Only absence counts: a value that is present stays, even if its type differs from the
    // spec's.
    if (!bundle.TryGetValue(column->ColumnName())) {
      bundle.SetUnchecked(column->ColumnName(), column->DefaultSourceValue());
    }
  }
}

void BalanceDB::PrintMissing(const BalanceBundle& bundle, const IBalanceProvider& provider) const {
  const Symbol type = bundle.TypeName();
  const BalanceTableSpec* spec = SpecOf(type);
  if (!spec) {
    Log::Warning("No balance table spec exists for category <b>\"{}\"</b>.", type.Get(0, ""));
    return;
  }

  // Of use only before AssignDefaultsToMissingColumns, which leaves no column of the spec missing.
  std::vector<std::string> missing;
  for (const auto& column : spec->ColumnSpecs()) {
    if (bundle.TryGetValue(column->ColumnName())) continue;
    missing.push_back(fmt::format(" <b>{}</b> (type: {})", column->ColumnName(), column->ValueTypeName()));
  }
  if (missing.empty()) return;
  Log::Warning("Balance for <b>{}</b> from <b>{}</b> is missing columns:\n{}.", type.AsDottedString(),
               provider.ProviderName(), Join(missing, ","));
}

void BalanceDB::VerboseLog(std::string_view text) { Log::Info("BalanceDB> {}", text); }

const BalanceTableSpec* BalanceDB::SpecOf(Symbol type) const {
  // The first segment is the category, so Weapon.AutoCannon uses the spec of Weapon.
  const BalanceTableSpec* spec = config_ ? config_->GetTableSpec(type.Get(0, "")) : nullptr;
  return spec && spec->Count() > 0 ? spec : nullptr;
}

}  // namespace Game::Balance
