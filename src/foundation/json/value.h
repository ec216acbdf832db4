// A node of the small JSON reader's tree. No accessor fails: each answers Null, false or the caller's
// default.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "foundation/text/enum_names.h"

namespace JSON {

enum class ValueType { Object, Array, String, Number, Boolean, Null };

struct Member;

struct Value {
  ValueType Type = ValueType::Object;
  std::string StringValue;
  float NumberValue = 0;
  bool BooleanValue = false;
  std::vector<Value> ArrayValue;
  std::vector<Member> ObjectValue;  // in the order of the text

  // What a lookup that finds nothing gives.
  static const Value Null;

  // Parses a plain file; throws when it cannot be read.
  static Value Load(const std::filesystem::path& path);

  const Value& operator[](std::string_view key) const;
  const Value& operator[](int position) const;

  // False, with zero in `out`, unless there is a member of that key and type.
  bool TryGetValue(std::string_view key, float& out) const;
  bool TryGetValue(std::string_view key, int& out) const;
  bool TryGetValue(std::string_view key, bool& out) const;
  bool TryGetValue(std::string_view key, std::string& out) const;

  bool IsNumber() const { return Type == ValueType::Number; }
  bool IsString() const { return Type == ValueType::String; }
  bool IsBoolean() const { return Type == ValueType::Boolean; }
  bool IsNull() const { return Type == ValueType::Null; }
  bool IsArray() const { return Type == ValueType::Array; }
  bool IsObject() const { return Type == ValueType::Object; }
  // An object with the numbers "X", "Y" and "Z", or an array that begins with three numbers.
  bool IsVector3() const;
  int ArrayCount() const;
  int PropertyCount() const;

  float AsFloat(float defaultValue = 0) const { return IsNumber() ? NumberValue : defaultValue; }
  int AsInt(int defaultValue = 0) const;
  bool AsBool(bool defaultValue = false) const { return IsBoolean() ? BooleanValue : defaultValue; }
  std::string AsString(std::string defaultValue = {}) const {
    return IsString() ? StringValue : defaultValue;
  }
  // Two declarations, since a default argument here would need Member complete before it is declared.
  std::vector<Value> AsArray() const;
  std::vector<Value> AsArray(std::vector<Value> defaultValue) const;
  // Each component that is missing comes from the default.
  Vec3 AsVector3(Vec3 defaultValue = {}) const;
  // The member that a string names, without regard to case, or that a number stands for.
  template <NamedEnum E>
  E AsEnum(E defaultValue) const {
    if (IsString()) return TryParseEnum<E>(StringValue, LetterCase::Ignore).value_or(defaultValue);
    return IsNumber() ? EnumFromNumber<E>(AsInt()).value_or(defaultValue) : defaultValue;
  }
  // A number as it is; a string by a hash that is the same on every machine.
  std::uint64_t IntoSeedValue(std::uint64_t defaultValue = 0) const;

  // Not always valid JSON: nothing is escaped, and booleans are True and False.
  std::string ToString() const;
};

struct Member {
  std::string key;
  Value value;
};

}  // namespace JSON
