/*
 * Turns fields of a definition into typed C++ values. A Get call finds the child node, wraps it in
 * a reader of its own and lets the matching As call evaluate and convert it. Both steps share one
 * rule: a fallback silences the error, and its absence makes the failure logged. Either way the
 * caller gets a value back.
 */
#include "script/env/value_reader.h"

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "script/script_error.h"

namespace Game::Zamber {
namespace {

// How error reports speak of each kind of value.
struct Kind {
  // Completes a method's name in a report, as Float does in GetFloat and AsFloat.
  std::string_view name;
  // Completes the sentence "... is not a float".
  std::string_view phrase;
};

template <class T>
constexpr Kind kKind;
template <>
constexpr Kind kKind<float> = {"Float", "a float"};
template <>
constexpr Kind kKind<int> = {"Int", "an int"};
template <>
constexpr Kind kKind<bool> = {"Bool", "a bool"};
template <>
constexpr Kind kKind<Vec2> = {"Vector2", "a Vector2"};
template <>
constexpr Kind kKind<Vec3> = {"Vector3", "a Vector3"};
template <>
constexpr Kind kKind<std::string> = {"String", "a string"};

}  // namespace

// Defined here alone, like As below, so other source files reach both through the plain typed
// methods, whose bodies instantiate them.
template <class T>
T ValueReader::Get(std::string_view key, std::optional<T> fallback) const {
  // The field is required exactly when there is no fallback. A missing Speed read by
  // GetFloat("Speed") logs "GetFloat: Speed not found" and gives 0.
  const std::optional<ValueReader> field = Field(key, fmt::format("Get{}", kKind<T>.name), !fallback);
  return field ? field->As(fallback) : fallback.value_or(T());
}

template <class T>
T ValueReader::As(std::optional<T> fallback) const {
  if (const auto value = Evaluate().As<T>()) return *value;
  // With a fallback, a value of the wrong kind is replaced without any log, so a mistyped field
  // goes unnoticed here.
  if (!fallback) ReportWrongKind(kKind<T>.name, kKind<T>.phrase);
  return fallback.value_or(T());
}

float ValueReader::GetFloat(std::string_view key, std::optional<float> fallback) const {
  return Get(key, fallback);
}

int ValueReader::GetInt(std::string_view key, std::optional<int> fallback) const {
  return Get(key, fallback);
}

bool ValueReader::GetBool(std::string_view key, std::optional<bool> fallback) const {
  return Get(key, fallback);
}

Vec2 ValueReader::GetVector2(std::string_view key, std::optional<Vec2> fallback) const {
  return Get(key, fallback);
}

Vec3 ValueReader::GetVector3(std::string_view key, std::optional<Vec3> fallback) const {
  return Get(key, fallback);
}

std::string ValueReader::GetString(std::string_view key, std::optional<std::string> fallback) const {
  return Get(key, std::move(fallback));
}

float ValueReader::AsFloat(std::optional<float> fallback) const { return As(fallback); }
int ValueReader::AsInt(std::optional<int> fallback) const { return As(fallback); }
bool ValueReader::AsBool(std::optional<bool> fallback) const { return As(fallback); }
Vec2 ValueReader::AsVector2(std::optional<Vec2> fallback) const { return As(fallback); }
Vec3 ValueReader::AsVector3(std::optional<Vec3> fallback) const { return As(fallback); }
std::string ValueReader::AsString(std::optional<std::string> fallback) const {
  return As(std::move(fallback));
}

std::vector<std::pair<std::string, Value>> ValueReader::GetRawKeyValuePairs() const {
  std::vector<std::pair<std::string, Value>> pairs;
  // Takes the value of each direct child alone; whatever lies below a child is left out.
  for (const auto& [name, field] : tree_->children()) pairs.emplace_back(name.First(), field->value());
  return pairs;
}

std::optional<ValueReader> ValueReader::Field(std::string_view key, std::string_view getter,
                                              bool isRequired) const {
  // The new reader keeps this one's environment, so nested sections evaluate for the same agent.
  // It holds plain pointers, so the tree and the environment must outlive it.
  if (const EnvTree* field = tree_->Item(key)) return ValueReader(*field, *env_);
  if (isRequired) Error(fmt::format("{}: {} not found", getter, key));
  return std::nullopt;
}

void ValueReader::ReportWrongKind(std::string_view kind, std::string_view phrase) const {
  // Shows the value as the definition holds it, before evaluation. A failed GetInt is reported as
  // AsInt, since the conversion happens there.
  Error(fmt::format("As{}: {} is not {}", kind, VM::Stringify(tree_->value()), phrase));
}

void ValueReader::Error(std::string_view message) const {
  constexpr std::string_view kIndent = "      ";
  // The tree printed is this reader's own: the searched section for a missing key, but the field
  // itself for a wrong kind.
  Log::Error("{}\n <b>Message</b> {}\n <b>Search Tree</b>\n    {}{}{}", ReportTitle("Agent Init Error"),
             message, tree_->GetFullName(true), kIndent, IndentLines(tree_->ToString(), kIndent));
  App::RequestDebugPause();
}

}  // namespace Game::Zamber
