// A value of the script language. Code is data here: a call is a list that begins with a symbol.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "script/host_object.h"
#include "script/symbol.h"

namespace Game::Zamber {

// An immutable list, shared by its copies. It equals only those copies.
class List {
 public:
  // The empty result of the language: it costs nothing to make, and equals nothing.
  List() = default;
  explicit List(std::vector<Value> items);

  std::span<const Value> items() const;
  // How many lists deep the deepest item lies, this one included.
  int depth() const;

  bool IsNone() const { return !body_; }
  bool operator==(const List& other) const { return body_ && body_ == other.body_; }

 private:
  struct Body;
  std::shared_ptr<const Body> body_;
};

// An argument written as `name: value`.
class NamedArgument {
 public:
  NamedArgument(Symbol name, Value value);

  Symbol name() const { return name_; }
  const Value& value() const { return *value_; }

  bool operator==(const NamedArgument&) const = default;

 private:
  Symbol name_;
  std::shared_ptr<const Value> value_;
};

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  // A template, so that no pointer or double turns into a truth value on the way in.
  template <std::same_as<bool> T>
  Value(T truth) : held_(truth) {}
  Value(int number) : held_(number) {}
  Value(float number) : held_(number) {}
  Value(Vec2 vector);
  Value(Vec3 vector);
  Value(Symbol symbol) : held_(symbol) {}
  Value(std::string text);
  Value(const char* text) : Value(std::string(text)) {}
  Value(List list);
  Value(NamedArgument argument);
  // Null for a null pointer, in both forms.
  Value(LiveObject* object) : held_(Ref(object)) {}
  template <std::derived_from<HostObject> T>
  Value(std::shared_ptr<T> object)
      : held_(static_cast<HostObject*>(object.get())), owner_(std::move(object)) {}

  bool IsNull() const;

  // What the value holds when that is exactly a T: bool, int, float, Vec2, Vec3, std::string, Symbol, List or
  // NamedArgument.
  template <class T>
  const T* If() const {
    if constexpr (!kIsBoxed<T>) {
      return std::get_if<T>(&held_);
    } else {
      const auto* box = std::get_if<const T*>(&held_);
      return box ? *box : nullptr;
    }
  }

  // The same as a copy, except that an int reads as a float and a float, truncated, as an int.
  template <class T>
  std::optional<T> As() const {
    const T* held = If<T>();
    return held ? std::optional<T>(*held) : std::nullopt;
  }

  HostObject* object() const {
    if (const auto* live = If<Ref<LiveObject>>()) return *live;
    return As<HostObject*>().value_or(nullptr);
  }

  // The host object when it is a T, in the way that such objects are held: see ObjectPointer.
  template <class T>
  auto AsObject() const {
    T* found = dynamic_cast<T*>(object());
    if constexpr (std::derived_from<T, LiveObject>) {
      return found;
    } else {
      return found && owner_ ? std::shared_ptr<T>(owner_, found) : nullptr;
    }
  }

  // This value for an empty path, otherwise the field of the host object it holds.
  std::optional<Value> Read(FieldPath path) const;

  // Of one kind and equal; a float never equals an int.
  bool operator==(const Value& other) const;

 private:
  template <class T>
  static constexpr bool kIsBoxed =
      std::same_as<T, Vec2> || std::same_as<T, Vec3> || !std::is_trivially_copyable_v<T>;

  template <class T>
  void Box(T content);

  // Evaluation is mostly the copying of values, so the variant is kept to plain bytes, and whatever needs
  // freeing is held by `owner_`.
  std::variant<std::monostate, bool, int, float, Symbol, const Vec2*, const Vec3*, const std::string*,
               const List*, const NamedArgument*, HostObject*, Ref<LiveObject>>
      held_;
  std::shared_ptr<void> owner_;
};

template <>
inline std::optional<float> Value::As<float>() const {
  if (const float* number = If<float>()) return *number;
  if (const int* number = If<int>()) return static_cast<float>(*number);
  return std::nullopt;
}

template <>
std::optional<int> Value::As<int>() const;

// A plain pointer for a live object, a shared one for the others.
template <class T>
using ObjectPointer = decltype(Value().AsObject<T>());

struct List::Body {
  std::vector<Value> items;
  int depth = 0;
};

inline std::span<const Value> List::items() const { return body_ ? body_->items : std::span<const Value>(); }
inline int List::depth() const { return body_ ? body_->depth : 1; }

}  // namespace Game::Zamber
