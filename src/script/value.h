// A value of the script language. Code is data here: a call is a list that begins with a symbol.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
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
  Value(Vec2 vector) : held_(vector) {}
  Value(Vec3 vector) : held_(vector) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(const char* text) : held_(std::string(text)) {}
  Value(Symbol symbol) : held_(symbol) {}
  Value(List list) : held_(std::move(list)) {}
  Value(NamedArgument argument) : held_(std::move(argument)) {}
  // Null for a null pointer, in both forms.
  Value(LiveObject* object) {
    if (object) held_ = Host{.live = object};
  }
  template <std::derived_from<HostObject> T>
  Value(std::shared_ptr<T> object) {
    if (object) held_ = Host{.shared = std::move(object)};
  }

  bool IsNull() const {
    return std::holds_alternative<std::monostate>(held_) ||
           (std::holds_alternative<Host>(held_) && !object());
  }

  // What the value holds when that is exactly a T: bool, int, float, Vec2, Vec3, std::string, Symbol, List or
  // NamedArgument.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&held_);
  }

  // The same as a copy, except that an int reads as a float and a float, truncated, as an int.
  template <class T>
  std::optional<T> As() const {
    const T* held = If<T>();
    return held ? std::optional<T>(*held) : std::nullopt;
  }

  HostObject* object() const {
    const Host* host = If<Host>();
    return host ? host->get() : nullptr;
  }

  // The host object when it is a T, in the way that such objects are held: see ObjectPointer.
  template <class T>
  auto AsObject() const {
    if constexpr (std::derived_from<T, LiveObject>) {
      return dynamic_cast<T*>(object());
    } else {
      const Host* host = If<Host>();
      return host ? std::dynamic_pointer_cast<T>(host->shared) : nullptr;
    }
  }

  // This value for an empty path, otherwise the field of the host object it holds.
  std::optional<Value> Read(FieldPath path) const;

  // Of one kind and equal; a float never equals an int.
  bool operator==(const Value&) const = default;

 private:
  struct Host {
    std::shared_ptr<HostObject> shared;
    Ref<LiveObject> live;

    HostObject* get() const { return shared ? shared.get() : live.get(); }
    bool operator==(const Host& other) const { return get() == other.get(); }
  };

  std::variant<std::monostate, bool, int, float, Vec2, Vec3, Symbol, std::string, List, NamedArgument, Host>
      held_;
};

template <>
std::optional<float> Value::As<float>() const;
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
