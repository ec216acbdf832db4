/*
 * Looks things up in a parsed JSON value, converts it, loads it from a file and writes it as text.
 * A missing key, a position out of range or a value of the wrong kind gives the shared Null, and a
 * lookup in Null gives Null again, so lookups can be chained without checks. The conversions here
 * then fall back to the caller's default.
 */
#include "foundation/json/value.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "foundation/json/parser.h"
#include "foundation/text/formatting.h"
#include "foundation/text/rounding.h"

namespace JSON {
namespace {

constexpr std::string_view kAxisNames[] = {"X", "Y", "Z"};

// Arrays of three or more are read by position, and anything else by the upper-case keys. An array
// of two therefore gives Null for all three axes, not just the last.
const Value& ComponentOf(const Value& vector, int axis) {
  return vector.ArrayCount() >= std::ssize(kAxisNames) ? vector[axis] : vector[kAxisNames[axis]];
}

// FNV-1a.
std::int32_t HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

}  // namespace

// Lookups return references to this one object, so it has to outlive them.
const Value Value::Null{.Type = ValueType::Null};

Value Value::Load(const std::filesystem::path& path) {
  std::error_code error;
  const std::optional<std::string> bytes = ReadFile(path, &error);
  if (!bytes) throw std::filesystem::filesystem_error("Could not read the file", path, error);
  return Parser::Parse(DecodeTextFile(*bytes));
}

// Walks the members from the first. The reference points into this value and holds only while its
// members stay unchanged.
const Value& Value::operator[](std::string_view key) const {
  const auto member = std::ranges::find(ObjectValue, key, &Member::key);
  return IsObject() && member != ObjectValue.end() ? member->value : Null;
}

const Value& Value::operator[](int position) const {
  return position >= 0 && position < ArrayCount() ? ArrayValue[position] : Null;
}

// In all four overloads `out` is written even when the result is false, so a default placed there
// beforehand is lost.
bool Value::TryGetValue(std::string_view key, float& out) const {
  out = (*this)[key].AsFloat();
  return (*this)[key].IsNumber();
}

bool Value::TryGetValue(std::string_view key, int& out) const {
  out = (*this)[key].AsInt();
  return (*this)[key].IsNumber();
}

bool Value::TryGetValue(std::string_view key, bool& out) const {
  out = (*this)[key].AsBool();
  return (*this)[key].IsBoolean();
}

bool Value::TryGetValue(std::string_view key, std::string& out) const {
  out = (*this)[key].AsString();
  return (*this)[key].IsString();
}

bool Value::IsVector3() const {
  return ComponentOf(*this, 0).IsNumber() && ComponentOf(*this, 1).IsNumber() &&
         ComponentOf(*this, 2).IsNumber();
}

int Value::ArrayCount() const { return IsArray() ? static_cast<int>(ArrayValue.size()) : 0; }

int Value::PropertyCount() const { return IsObject() ? static_cast<int>(ObjectValue.size()) : 0; }

int Value::AsInt(int defaultValue) const { return IsNumber() ? TruncateToInt(NumberValue) : defaultValue; }

std::vector<Value> Value::AsArray() const { return AsArray({}); }

// Gives a copy of the elements. An empty array counts as an array and does not bring in the
// default.
std::vector<Value> Value::AsArray(std::vector<Value> defaultValue) const {
  return IsArray() ? ArrayValue : defaultValue;
}

// Each axis falls back by itself: {"X": 5} with the default (1, 2, 3) gives (5, 2, 3).
Vec3 Value::AsVector3(Vec3 defaultValue) const {
  return {ComponentOf(*this, 0).AsFloat(defaultValue.x), ComponentOf(*this, 1).AsFloat(defaultValue.y),
          ComponentOf(*this, 2).AsFloat(defaultValue.z)};
}

std::uint64_t Value::IntoSeedValue(std::uint64_t defaultValue) const {
  // The hash is signed, so a negative one fills the upper 32 bits with ones. Widening it as
  // unsigned would change the seeds of such strings.
  if (IsString()) return static_cast<std::uint64_t>(HashOf(StringValue));
  if (!IsNumber()) return defaultValue;
  // A negative number goes through the signed type and wraps: -2 becomes 18446744073709551614.
  return NumberValue < 0 ? static_cast<std::uint64_t>(TruncateToInt<std::int64_t>(NumberValue))
                         : TruncateToInt<std::uint64_t>(NumberValue);
}

// Writes nested values by recursion, without white space and with members in their stored order.
// Strings go out as they stand, with no escapes, just as the parser reads them.
std::string Value::ToString() const {
  std::vector<std::string> items;
  switch (Type) {
    case ValueType::Object:
      for (const auto& [key, value] : ObjectValue) items.push_back('"' + key + "\":" + value.ToString());
      return "{" + Join(items, ",") + "}";
    case ValueType::Array:
      for (const Value& element : ArrayValue) items.push_back(element.ToString());
      return "[" + Join(items, ",") + "]";
    case ValueType::String: return '"' + StringValue + '"';
    case ValueType::Number: return ToText(NumberValue);
    case ValueType::Boolean: return ToText(BooleanValue);
    case ValueType::Null: break;
  }
  return "null";
}

}  // namespace JSON
