/*
 * Turns comma-separated tables into balance bundles and modifier bundles, keyed by type name.
 * Paths, files, sheets and rows pass through a chain of generators, and the loop in each
 * LoadFromCSV pulls them through one entry at a time. Unusable paths, files, sheets and cells are
 * logged and skipped, whereas a repeated type throws out of the load. Neither load clears its
 * table first, so loading the same paths again throws too.
 */
#include "script/balance/csv_balance.h"

#include "engine/core/log.h"
#include "foundation/csv/io.h"
#include "foundation/text/strings.h"

namespace Game::Balance {
namespace {

Columns ReadColumns(const CSV::Row& row) {
  Columns columns;
  for (const auto& [header, cell] : row.GetCells()) {
    if (cell.Type == CSV::CellType::None) {
      Log::Warning("Unknown data type for balance key '{}' (data={})", header, cell.StringValue);
    } else {
      // The cell's own variant is unpacked and packed again, so every type it can hold must
      // convert to a BalanceValue.
      columns.Set(header, std::visit([](auto value) { return BalanceValue(value); }, cell.AsValue()));
    }
  }
  return columns;
}

// The type and the other columns of each row of each sheet that has a column of type names.
Generator<std::pair<Zamber::Symbol, Columns>> MakeRows(Generator<CSV::Sheet> sheets) {
  for (const CSV::Sheet& sheet : sheets) {
    const std::optional<std::string> key = CSVBalanceUtils::FindTypeNameColumn(sheet);
    if (!key) {
      Log::Error("Could not find a Name / TypeName / ID column in {}", sheet.FileName);
      continue;
    }
    const std::vector<CSV::Row> rows = sheet.GetRows();
    for (const CSV::Row& row : rows) {
      // The key column is dropped so that the type's name does not count as a balance value: under
      // the headers ID and Damage, a row of Rifle and 12.5 gives Rifle with Damage alone.
      std::pair<Zamber::Symbol, Columns> entry(row.GetString(*key), ReadColumns(row.Drop(*key)));
      co_yield std::move(entry);
    }
  }
}

template <class Bundle>
void AddNew(OrderedMap<Zamber::Symbol, Bundle, true>& store, Zamber::Symbol type, Bundle bundle) {
  // The check comes before the store, so the first entry stays as it was.
  if (store.Find(type)) throw DuplicateTypeError(type);
  store.Set(type, std::move(bundle));
}

}  // namespace

DuplicateTypeError::DuplicateTypeError(Zamber::Symbol type)
    : std::runtime_error(fmt::format("The balance tables hold {} twice.", type)) {}

// The paths are taken by value because the body runs after the call has returned: the generator
// needs its own copy.
Generator<TextAssetFile> CSVBalanceUtils::Open(std::vector<std::string> paths) {
  for (std::string& path : paths) {
    if (path.empty()) {
      Log::Error("A provided path was null or empty");
      continue;
    }
    TextAssetFile file(std::move(path));
    co_yield std::move(file);
  }
}

Generator<CSV::Sheet> CSVBalanceUtils::Read(Generator<TextAssetFile> files) {
  for (TextAssetFile& file : files) {
    if (!file.IsOpen()) {
      Log::Error("Failed to open: {}", file.Path);
      continue;
    }
    CSV::Sheet sheet = CSV::IO::Read(file);
    co_yield std::move(sheet);
  }
}

std::optional<std::string> CSVBalanceUtils::FindTypeNameColumn(const CSV::Sheet& sheet) {
  for (const std::string& header : sheet.Header) {
    const std::string name = ToLower(header);
    // The header goes back in the sheet's own spelling, since rows are looked up by it. With
    // Damage, ID, Name the answer is ID, and Name stays an ordinary column.
    if (name == "name" || name == "typename" || name == "id") return header;
  }
  return std::nullopt;
}

Generator<BalanceBundle> CSVBalanceSourceDB::MakeSources(Generator<CSV::Sheet> sheets) {
  Generator rows = MakeRows(std::move(sheets));
  for (auto& [type, columns] : rows) {
    BalanceBundle bundle(type, columns);
    co_yield std::move(bundle);
  }
}

void CSVBalanceSourceDB::LoadFromCSV(const std::vector<std::string>& paths) {
  for (BalanceBundle& bundle : MakeSources(CSVBalanceUtils::Read(CSVBalanceUtils::Open(paths)))) {
    // The name is taken before the bundle moves into the table.
    const auto typeName = bundle.TypeName();
    AddNew(sources_, typeName, std::move(bundle));
  }
}

std::optional<BalanceBundle> CSVBalanceSourceDB::TryGetBalance(Zamber::Symbol typeName) const {
  const BalanceBundle* stored = sources_.Find(typeName);
  if (!stored) return std::nullopt;
  // The caller gets a clone of its own, not a pointer into the table.
  return stored->Clone();
}

Generator<std::pair<Zamber::Symbol, ModifierBundle>> CSVBalanceModifierDB::MakeMods(
    Generator<CSV::Sheet> sheets) {
  Generator rows = MakeRows(std::move(sheets));
  for (auto& [type, columns] : rows) {
    // A ModifierBundle does not know its type, so the two travel as a pair.
    std::pair<Zamber::Symbol, ModifierBundle> entry(type, ModifierBundle(std::move(columns)));
    co_yield std::move(entry);
  }
}

void CSVBalanceModifierDB::LoadFromCSV(const std::vector<std::string>& paths) {
  for (auto& [type, modifiers] : MakeMods(CSVBalanceUtils::Read(CSVBalanceUtils::Open(paths))))
    AddNew(modifiers_, type, std::move(modifiers));
}

}  // namespace Game::Balance
