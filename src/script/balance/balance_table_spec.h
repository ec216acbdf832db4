// The columns that the types of one category have, with their defaults and how upgrades change them.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "script/balance/balance_value.h"

namespace Game::Balance {

class IColumnSpec {
 public:
  virtual ~IColumnSpec() = default;

  virtual const std::string& ColumnName() const = 0;
  virtual std::string_view ValueTypeName() const = 0;
  // What a bundle gets when it lacks the column.
  virtual const BalanceValue& DefaultSourceValue() const = 0;
  virtual bool TypeCheck(const BalanceValue& value) const = 0;
  // The source value as it is when the column takes no modifiers or either value is of another type.
  virtual BalanceValue ApplyMod(const BalanceValue& srcval, const BalanceValue& modval) const = 0;
};

template <class T>
using ApplyModFunc = std::function<T(T srcval, T modval)>;

template <class T>
class ColSpec final : public IColumnSpec {
 public:
  ColSpec(std::string key, T defaultSourceValue, ApplyModFunc<T> applyModFunc)
      : name_(std::move(key)),
        default_(std::in_place_type<T>, std::move(defaultSourceValue)),
        applyMod_(std::move(applyModFunc)) {}

  const std::string& ColumnName() const override { return name_; }
  const BalanceValue& DefaultSourceValue() const override { return default_; }
  bool TypeCheck(const BalanceValue& value) const override { return std::holds_alternative<T>(value); }

  std::string_view ValueTypeName() const override {
    constexpr std::string_view kNames[] = {"float", "double", "int", "bool", "string"};
    static_assert(std::size(kNames) == std::variant_size_v<BalanceValue>);
    return kNames[default_.index()];
  }

  BalanceValue ApplyMod(const BalanceValue& srcval, const BalanceValue& modval) const override {
    if (!applyMod_ || !TypeCheck(srcval) || !TypeCheck(modval)) return srcval;
    return applyMod_(std::get<T>(srcval), std::get<T>(modval));
  }

 private:
  std::string name_;
  BalanceValue default_;
  ApplyModFunc<T> applyMod_;
};

// The category is the first segment of a type's name, such as Enemy or Weapon.
class BalanceTableSpec {
 public:
  using SpecMap = OrderedMap<std::string, std::shared_ptr<const IColumnSpec>>;

  explicit BalanceTableSpec(std::string category) : category_(std::move(category)) {}

  // A column that is set again keeps its place. Without a function, modifiers leave the column alone.
  template <class T>
  void SetColumnSpec(const std::string& columnName, T defaultSourceValue,
                     std::type_identity_t<ApplyModFunc<T>> onApplyModToSourceFunction = {}) {
    columns_.Set(columnName, std::make_shared<ColSpec<T>>(columnName, std::move(defaultSourceValue),
                                                          std::move(onApplyModToSourceFunction)));
  }

  const std::string& Category() const { return category_; }
  const SpecMap& ColumnSpecMap() const { return columns_; }
  auto ColumnSpecs() const { return std::views::values(columns_); }
  std::vector<std::string> ColumnNames() const { return columns_.Keys(); }
  int Count() const { return columns_.size(); }

  // None, and false, for a column without a spec.
  const BalanceValue* GetDefaultSourceValue(std::string_view column) const;
  bool TypeCheck(std::string_view column, const BalanceValue& value) const;

 private:
  std::string category_;
  SpecMap columns_;
};

// The table specs of a game, at most one a category.
class Config {
 public:
  // A second spec for a category is refused with an error.
  bool AddBalanceTableSpec(BalanceTableSpec spec);
  const BalanceTableSpec* GetTableSpec(std::string_view category) const;

 private:
  std::vector<BalanceTableSpec> balanceTableSpecs_;
};

}  // namespace Game::Balance
