#include "script/balance/csv_balance.h"

#include "engine/core/log.h"
#include "foundation/csv/io.h"
#include "foundation/text/strings.h"

namespace Game::Balance {
namespace {

std::optional<CSV::Sheet> ReadSheet(const std::string& path) {
  if (path.empty()) {
    Log::Error("A provided path was null or empty");
    return std::nullopt;
  }
  TextAssetFile file(path);
  if (!file.IsOpen()) {
    Log::Error("Failed to open: {}", path);
    return std::nullopt;
  }
  return CSV::IO::Read(file);
}

Columns ReadColumns(const CSV::Row& row) {
  Columns columns;
  for (const auto& [header, cell] : row.GetCells()) {
    if (cell.Type == CSV::CellType::None) {
      Log::Warning("Unknown data type for balance key '{}' (data={})", header, cell.StringValue);
    } else {
      columns.Set(header, std::visit([](auto value) { return BalanceValue(value); }, cell.AsValue()));
    }
  }
  return columns;
}

template <class Bundle>
void AddNew(OrderedMap<Zamber::Symbol, Bundle>& store, Zamber::Symbol type, Bundle bundle) {
  if (store.Find(type)) throw DuplicateTypeError(type);
  store.Set(type, std::move(bundle));
}

}  // namespace

DuplicateTypeError::DuplicateTypeError(Zamber::Symbol type)
    : std::runtime_error(fmt::format("The balance tables hold {} twice.", type)) {}

std::optional<std::string> CSVBalanceUtils::FindTypeNameColumn(const CSV::Sheet& sheet) {
  for (const std::string& header : sheet.Header) {
    const std::string name = ToLower(header);
    if (name == "name" || name == "typename" || name == "id") return header;
  }
  return std::nullopt;
}

void CSVBalanceUtils::ReadRows(const std::vector<std::string>& paths,
                               const std::function<void(Zamber::Symbol, Columns)>& onRow) {
  for (const std::string& path : paths) {
    const std::optional<CSV::Sheet> sheet = ReadSheet(path);
    if (!sheet) continue;

    const std::optional<std::string> key = FindTypeNameColumn(*sheet);
    if (!key) {
      Log::Error("Could not find a Name / TypeName / ID column in {}", sheet->FileName);
      continue;
    }
    for (const CSV::Row& row : sheet->GetRows()) onRow(row.GetString(*key), ReadColumns(row.Drop(*key)));
  }
}

void CSVBalanceSourceDB::LoadFromCSV(const std::vector<std::string>& paths) {
  CSVBalanceUtils::ReadRows(paths, [&](Zamber::Symbol type, Columns columns) {
    AddNew(sources_, type, BalanceBundle(type, columns));
  });
}

std::optional<BalanceBundle> CSVBalanceSourceDB::TryGetBalance(Zamber::Symbol typeName) const {
  const BalanceBundle* stored = sources_.Find(typeName);
  if (!stored) return std::nullopt;
  return stored->Clone();
}

void CSVBalanceModifierDB::LoadFromCSV(const std::vector<std::string>& paths) {
  CSVBalanceUtils::ReadRows(paths, [&](Zamber::Symbol type, Columns columns) {
    AddNew(modifiers_, type, ModifierBundle(std::move(columns)));
  });
}

}  // namespace Game::Balance
