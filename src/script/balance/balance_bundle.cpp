#include "script/balance/balance_bundle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "script/value.h"

namespace Game::Balance {

BalanceBundle::BalanceBundle(Zamber::Symbol typeName, const Columns& values) : typeName_(typeName) {
  for (const auto& [column, value] : values) SetUnchecked(column, value);
}

const BalanceValue* BalanceBundle::TryGetValue(std::string_view key) const {
  // A row of many columns is searched through its table, by the column's symbol.
  if (values_.size() >= Values::kIndexedFrom) {
    return values_.Find(Zamber::Symbol::FromSegment(key));
  }
  // In a short row the names are compared as text, which needs no symbol for the key.
  const auto found = std::ranges::find(values_, key, [](const auto& entry) { return entry.first.First(); });
  return found != values_.end() ? &found->second : nullptr;
}

std::string BalanceBundle::ToString() const {
  Columns columns;
  for (const auto& [column, value] : values_) columns.Set(column.First(), value);
  return Balance::ToString(columns);
}

void BalanceBundle::ApplyModifiers(const BalanceTableSpec& spec, const ModifierBundle& mods) {
  // The spec leads the walk, so a modifier for a column outside it is passed over in silence. One
  // for a column that the spec has and this bundle lacks is logged, and the rest still apply.
  for (const auto& [column, columnSpec] : spec.ColumnSpecMap()) {
    const BalanceValue* modifier = mods.TryGetMod(column);
    if (!modifier) continue;

    if (auto* value = const_cast<BalanceValue*>(TryGetValue(column))) {
      *value = columnSpec->ApplyMod(*value, *modifier);
    } else {
      Log::Error("Failed to retrieve source value '{}'", column);
    }
  }
}

std::optional<Zamber::Value> BalanceBundle::ReadField(Zamber::FieldPath path) const {
  // Made where the caller wants it: a value built aside and copied over is read before its bytes land.
  std::optional<Zamber::Value> field;
  if (const BalanceValue* value = values_.Find(path.front())) {
    std::visit(
        [&]<class T>(const T& held) {
          // A double reaches the script as a float, with a float's precision; the other types go
          // over as they are.
          field.emplace(static_cast<std::conditional_t<std::is_same_v<T, double>, float, T>>(held));
        },
        *value);
  }
  return field;
}

const BalanceValue* MissingBalanceSource::TryGetValue(std::string_view key) const {
  Report(fmt::format("Error occured when key '{}' was requested.", key));
  return nullptr;
}

void MissingBalanceSource::ApplyModifiers(const BalanceTableSpec&, const ModifierBundle&) {
  Report("ApplyModifiers failed.");
}

std::string MissingBalanceSource::ToString() const { return fmt::format("(MissingBalance: {})", typeName_); }

void MissingBalanceSource::Report(std::string_view failure) const {
  Log::Error("Missing balance values for agent {}. {}", typeName_, failure);
}

}  // namespace Game::Balance
