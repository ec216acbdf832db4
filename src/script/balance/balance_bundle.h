// The numbers of one agent type, by column name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "script/balance/balance_table_spec.h"
#include "script/balance/balance_value.h"
#include "script/balance/modifier_bundle.h"
#include "script/host_object.h"

namespace Game::Balance {

class IBalanceBundle : public Zamber::HostObject {
 public:
  virtual Zamber::Symbol TypeName() const = 0;
  // None when the column is absent. The pointer lasts until the bundle changes.
  virtual const BalanceValue* TryGetValue(std::string_view key) const = 0;
  // Combines, in place, every column that both the spec and the modifiers name.
  virtual void ApplyModifiers(const BalanceTableSpec& spec, const ModifierBundle& mods) = 0;
};

class BalanceBundle final : public IBalanceBundle {
 public:
  explicit BalanceBundle(Zamber::Symbol typeName, const Columns& values = {});

  BalanceBundle Clone() const { return *this; }
  void SetUnchecked(std::string_view key, BalanceValue value) {
    values_.Set(Zamber::Symbol::FromSegment(key), std::move(value));
  }

  Zamber::Symbol TypeName() const override { return typeName_; }
  const BalanceValue* TryGetValue(std::string_view key) const override;
  void ApplyModifiers(const BalanceTableSpec& spec, const ModifierBundle& mods) override;
  std::string ToString() const override;
  // A script's Balance.Speed; segments after the column's name are ignored.
  std::optional<Zamber::Value> ReadField(Zamber::FieldPath path) const override;

 private:
  Zamber::Symbol typeName_;
  // Each column under its whole name as one segment, which is what a script's path holds, so that reading
  // Balance.Speed compares no text.
  using Values = OrderedMap<Zamber::Symbol, BalanceValue, true>;
  Values values_;
};

// Stands in for the bundle of a type that has none, and logs an error on every use. Scripts find no
// columns in it, silently.
class MissingBalanceSource final : public IBalanceBundle {
 public:
  explicit MissingBalanceSource(Zamber::Symbol typeName) : typeName_(typeName) {}

  Zamber::Symbol TypeName() const override { return typeName_; }
  const BalanceValue* TryGetValue(std::string_view key) const override;
  void ApplyModifiers(const BalanceTableSpec& spec, const ModifierBundle& mods) override;
  std::string ToString() const override;

 private:
  void Report(std::string_view failure) const;

  Zamber::Symbol typeName_;
};

}  // namespace Game::Balance
