// A named event with parameters, as a button's command becomes one.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace Ostrel::Utils {

// In the typed operations T is std::string, int, float, bool, or a pointer to a class or an interface, which
// also accepts an object of any class derived from it.
class UIEvent {
 public:
  // A command's are always strings. An empty Ref stands for none, and is of no type.
  using Parameter = std::variant<Ref<Tracked>, std::string, int, float, bool>;

  // A type that is chosen at run time, as by a listener that reads the types it expects from a table.
  class ParamType {
   public:
    // It accepts what the typed operations take for T.
    template <class T>
    static ParamType Of() {
      return ParamType([](const Parameter& value) { return As<T>(value).has_value(); });
    }

    bool Accepts(const Parameter& value) const { return accepts_(value); }

   private:
    using Test = bool (*)(const Parameter&);
    explicit ParamType(Test accepts) : accepts_(accepts) {}

    Test accepts_;
  };

  explicit UIEvent(std::string name, std::vector<Parameter> parameters = {})
      : name(std::move(name)), parameters(std::move(parameters)) {}

  std::string name;
  std::vector<Parameter> parameters;

  int ParameterCount() const { return static_cast<int>(parameters.size()); }

  // The parameter's text form; the default when it is out of range or none.
  std::string GetParam(int index, std::string strDefault = {}) const;

  // The default when the index is out of range. A parameter of another type logs an error and gives zero.
  template <class T>
  T GetParam(int index, std::type_identity_t<T> inDefault = {}) const {
    if (!InRange(index)) return inDefault;
    if (const std::optional<T> value = As<T>(parameters[index])) return *value;
    LogWrongType(index, typeid(std::remove_pointer_t<T>));
    return T{};
  }

  // False when the index is out of range.
  bool ParamIsOfType(int index, const ParamType& type) const {
    return InRange(index) && type.Accepts(parameters[index]);
  }
  template <class T>
  bool ParamIsOfType(int index) const {
    return ParamIsOfType(index, ParamType::Of<T>());
  }

  void Trigger() const;

 private:
  bool InRange(int index) const { return index >= 0 && index < ParameterCount(); }
  void LogWrongType(int index, const std::type_info& wanted) const;

  template <class T>
  static std::optional<T> As(const Parameter& value) {
    if constexpr (std::is_pointer_v<T>) {
      const auto* object = std::get_if<Ref<Tracked>>(&value);
      if (const T match = object ? dynamic_cast<T>(object->get()) : nullptr) return match;
    } else {
      if (const T* held = std::get_if<T>(&value)) return *held;
    }
    return std::nullopt;
  }
};

}  // namespace Ostrel::Utils
