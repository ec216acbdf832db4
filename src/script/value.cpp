/*
 * Builds, compares and reads script values. Larger contents go into a shared box that copies of
 * the value point to, while small ones lie in the variant itself; comparison therefore has to look
 * through the box, and host objects go by identity.
 */
#include "script/value.h"

#include <algorithm>

#include "foundation/text/rounding.h"

namespace Game::Zamber {

std::optional<Value> HostObject::ReadField(FieldPath) const { return std::nullopt; }

List::List(std::vector<Value> items) {
  int deepest = 0;
  for (const Value& item : items) {
    const NamedArgument* named = item.If<NamedArgument>();
    // A list inside a named argument counts too: (f x: (g)) has depth 2.
    if (const List* list = (named ? named->value() : item).If<List>())
      deepest = std::max(deepest, list->depth());
  }
  body_ = std::make_shared<Body>(Body{std::move(items), deepest + 1});
}

NamedArgument::NamedArgument(Symbol name, Value value)
    : name_(name), value_(std::make_shared<Value>(std::move(value))) {}

template <class T>
void Value::Box(T content) {
  auto box = std::make_shared<T>(std::move(content));
  // The pointer must be taken before the box is moved into the owner, which leaves `box` null.
  held_.emplace<const T*>(box.get());
  owner_ = std::move(box);
}

Value::Value(Vec2 vector) { Box(vector); }
Value::Value(Vec3 vector) { Box(vector); }
Value::Value(std::string text) { Box(std::move(text)); }
Value::Value(NamedArgument argument) { Box(std::move(argument)); }

Value::Value(List list) {
  // Every clause that does not fire gives the empty result, so that one is not allocated.
  static const List kNone;
  if (list.IsNone()) {
    held_ = &kNone;
  } else {
    Box(std::move(list));
  }
}

bool Value::IsNull() const {
  return If<std::monostate>() || ((If<HostObject*>() || If<Ref<LiveObject>>()) && !object());
}

bool Value::operator==(const Value& other) const {
  // Null has several forms, so an empty value equals a null object reference although their kinds
  // differ.
  if (IsNull() || object()) return IsNull() == other.IsNull() && object() == other.object();

  return held_.index() == other.held_.index() &&
         std::visit(
             [&]<class T>(const T& mine) {
               const T& theirs = std::get<T>(other.held_);
               // Pointers to const are boxes, so two separately made strings with the same text
               // are equal.
               if constexpr (std::is_const_v<std::remove_pointer_t<T>>) {
                 return *mine == *theirs;
               } else {
                 return mine == theirs;
               }
             },
             held_);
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
