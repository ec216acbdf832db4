#include "script/value.h"

#include <algorithm>

#include "foundation/text/rounding.h"

namespace Game::Zamber {

std::optional<Value> HostObject::ReadField(FieldPath) const { return std::nullopt; }

List::List(std::vector<Value> items) {
  int deepest = 0;
  for (const Value& item : items) {
    const NamedArgument* named = item.If<NamedArgument>();
    if (const List* list = (named ? named->value() : item).If<List>())
      deepest = std::max(deepest, list->depth());
  }
  body_ = std::make_shared<Body>(Body{std::move(items), deepest + 1});
}

NamedArgument::NamedArgument(Symbol name, Value value)
    : name_(name), value_(std::make_shared<Value>(std::move(value))) {}

template <>
std::optional<float> Value::As<float>() const {
  if (const float* number = If<float>()) return *number;
  if (const int* number = If<int>()) return static_cast<float>(*number);
  return std::nullopt;
}

template <>
std::optional<int> Value::As<int>() const {
  if (const int* number = If<int>()) return *number;
  if (const float* number = If<float>()) return TruncateToInt(*number);
  return std::nullopt;
}

std::optional<Value> Value::Read(FieldPath path) const {
  if (path.empty()) return *this;
  const HostObject* host = object();
  return host ? host->ReadField(path) : std::nullopt;
}

}  // namespace Game::Zamber
