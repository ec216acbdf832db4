// The arguments of one call: bound to the procedure's parameters, evaluated, and read back by name or
// position.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/enum_names.h"
#include "script/env/env.h"
#include "script/value.h"

namespace Game::Zamber {

class ProcArgs {
 public:
  struct Pair {
    std::optional<Symbol> name;
    Value value;
  };

  ProcArgs() {}
  // For a host that passes arguments of its own, such as a spawn's inputs.
  ProcArgs(std::initializer_list<Pair> pairs);
  // Copies only: a moved-from value still names what its box held, and a slot must not.
  ProcArgs(const ProcArgs& other);
  ProcArgs& operator=(const ProcArgs& other);
  ~ProcArgs() { Clear(); }

  // Each binds the items that follow the head of the call.
  void SetArgs(const IProc& proc, const List& call);
  // Item k goes to slot k. Plain values count only until the first named one.
  void SetArgs(const List& call);
  // Plain values take the parameters in order until a named one is stored. A declared name binds at or after
  // its own position; undeclared names get the slots behind the parameters.
  void SetArgs(std::span<const Symbol> parameters, const List& call);

  void EvalArgs(IEnv& env);
  // SetArgs and then EvalArgs, in one pass where no argument is named. The call must outlive the evaluation
  // of its arguments, as an item for VM::EvalItem must.
  void SetAndEvalArgs(const IProc& proc, const List& call, IEnv& env);

  std::span<const Pair> Pairs() const {
    return count_ > kInlineSlots ? std::span<const Pair>(spilled_) : std::span(inline_.pairs, count_);
  }
  int Count() const { return static_cast<int>(count_); }
  // Null where there is no such slot.
  const Value& operator[](int index) const {
    return index >= 0 && index < Count() ? Pairs()[index].value : kNull;
  }

  // An argument that is missing or of another kind reads as the default. Without a default that is an error,
  // and it reads as zero or none.
  float GetFloat(std::string_view paramName, std::optional<float> defaultValue = {}) const;
  int GetInt(std::string_view paramName, std::optional<int> defaultValue = {}) const;
  bool GetBool(std::string_view paramName, std::optional<bool> defaultValue = {}) const;
  std::optional<std::string> GetString(std::string_view paramName,
                                       std::optional<std::string> defaultValue = {}) const;
  Vec2 GetVector2(std::string_view paramName, std::optional<Vec2> defaultValue = {}) const;
  Vec3 GetVector3(std::string_view paramName, std::optional<Vec3> defaultValue = {}) const;

  template <class T>
  T GetEnum(std::string_view paramName, std::optional<T> defaultValue = {}) const {
    const std::string* text = Find(paramName).If<std::string>();
    const std::optional<T> named = text ? TryParseEnum<T>(*text) : std::nullopt;
    return Require(named ? named : defaultValue, "enum", paramName).value_or(T());
  }

  template <class T>
  ObjectPointer<T> GetObject(std::string_view paramName, ObjectPointer<T> defaultValue = nullptr) const {
    const ObjectPointer<T> object = Find(paramName).AsObject<T>();
    return Require(object ? object : defaultValue, "object", paramName);
  }

  void Error(std::string_view message) const;
  // The values without their names, as in (1 'x').
  std::string ToString() const;

  // The procedure being called, which errors name.
  std::optional<Symbol> ErrorContext;

 private:
  inline static const Value kNull;
  // Every call binds its arguments anew, so the usual few are kept in place rather than allocated.
  static constexpr std::size_t kInlineSlots = 4;

  const Value& Find(std::string_view paramName) const;
  void ReportExpected(std::string_view kind, std::string_view paramName) const;

  template <class T>
  std::optional<T> Get(std::string_view kind, std::string_view paramName,
                       std::optional<T> defaultValue) const;

  template <class Optional>
  Optional Require(Optional result, std::string_view kind, std::string_view paramName) const {
    if (!result) ReportExpected(kind, paramName);
    return result;
  }

  std::span<Pair> Slots() {
    return count_ > kInlineSlots ? std::span<Pair>(spilled_) : std::span(inline_.pairs, count_);
  }
  // `count` empty slots.
  void Reset(std::size_t count) {
    Clear();
    Grow(count);
  }
  // Empty slots up to `count`, after those there are.
  void Grow(std::size_t count) {
    if (count <= count_) return;
    if (count > kInlineSlots) {
      Spill(count);
    } else {
      for (; count_ < count; ++count_) ::new (&inline_.pairs[count_]) Pair();
    }
  }
  void Clear() {
    // Spilled slots leave none inline, and inline ones leave none spilled.
    if (count_ <= kInlineSlots) {
      std::destroy_n(inline_.pairs, count_);
    } else {
      spilled_.clear();
    }
    count_ = 0;
  }
  void Spill(std::size_t count);
  void CopySlots(const ProcArgs& other);

  // Inline slots are made only as they are needed: clearing a few hundred bytes for every call cost more than
  // binding its arguments.
  union InlineSlots {
    InlineSlots() {}
    ~InlineSlots() {}
    Pair pairs[kInlineSlots];
  };

  // The slots are the first `count_` of `inline_`, which exist only up to the count, or all of `spilled_`
  // when there are more than fit inline.
  InlineSlots inline_;
  std::vector<Pair> spilled_;
  std::size_t count_ = 0;
};

}  // namespace Game::Zamber
