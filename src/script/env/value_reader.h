// The typed window through which a component reads its section of an agent's definition.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/env/env_tree.h"
#include "script/vm.h"

namespace Game::Zamber {

// A field that is not a literal of the wanted kind is evaluated, on every read, in the agent's environment.
// One that is missing or still of another kind reads as the default; without a default that is an error, and
// it reads as zero or none.
class ValueReader {
 public:
  ValueReader(const EnvTree& dataSource, IEnv& executionEnv) : tree_(&dataSource), env_(&executionEnv) {}

  int Count() const { return tree_->children().size(); }
  // The fields in order, not evaluated.
  std::vector<std::pair<std::string, Value>> GetRawKeyValuePairs() const;

  float GetFloat(std::string_view key, std::optional<float> fallback = {}) const;
  int GetInt(std::string_view key, std::optional<int> fallback = {}) const;
  bool GetBool(std::string_view key, std::optional<bool> fallback = {}) const;
  Vec2 GetVector2(std::string_view key, std::optional<Vec2> fallback = {}) const;
  Vec3 GetVector3(std::string_view key, std::optional<Vec3> fallback = {}) const;
  std::string GetString(std::string_view key, std::optional<std::string> fallback = {}) const;
  template <class T>
  ObjectPointer<T> GetObject(std::string_view key, ObjectPointer<T> fallback = nullptr) const {
    const std::optional<ValueReader> field = Field(key, "GetObject", !fallback);
    return field ? field->AsObject<T>(fallback) : fallback;
  }
  std::optional<ValueReader> GetValueReader(std::string_view key) const {
    return Field(key, "GetValueReader", true);
  }

  // The node's own value.
  float AsFloat(std::optional<float> fallback = {}) const;
  int AsInt(std::optional<int> fallback = {}) const;
  bool AsBool(std::optional<bool> fallback = {}) const;
  Vec2 AsVector2(std::optional<Vec2> fallback = {}) const;
  Vec3 AsVector3(std::optional<Vec3> fallback = {}) const;
  std::string AsString(std::optional<std::string> fallback = {}) const;
  // T names itself for the error report in a constant kTypeName.
  template <class T>
  ObjectPointer<T> AsObject(ObjectPointer<T> fallback = nullptr) const {
    if (auto object = Evaluate().AsObject<T>()) return object;
    if (!fallback) ReportWrongKind("Object", fmt::format("a {}", T::kTypeName));
    return fallback;
  }

  // Logs the message along with the part of the definition that was searched.
  void Error(std::string_view message) const;

 private:
  template <class T>
  T Get(std::string_view key, std::optional<T> fallback) const;
  template <class T>
  T As(std::optional<T> fallback) const;

  // A literal is its own value.
  Value Evaluate() const { return VM::Eval(tree_->value(), *env_); }
  std::optional<ValueReader> Field(std::string_view key, std::string_view getter, bool isRequired) const;
  void ReportWrongKind(std::string_view kind, std::string_view phrase) const;

  const EnvTree* tree_;
  IEnv* env_;
};

}  // namespace Game::Zamber
