// The names of an enum's members, in both directions. One line after the enum, in its namespace, declares
// them:
//
//   enum class Rank { NONE = -1, BRONZE, SILVER };
//   ENUM_NAMES(Rank, NONE, BRONZE, SILVER);
//
// Such an enum also prints by name through fmt, the log and FormatText.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/text/parsing.h"
#include "foundation/text/strings.h"

#define ENUM_NAMES(Enum, ...)                                    \
  [[maybe_unused]] constexpr auto DeclaredMembers(Enum) {        \
    using enum Enum;                                             \
    return ::NameMembers(std::array{__VA_ARGS__}, #__VA_ARGS__); \
  }                                                              \
  static_assert(std::is_enum_v<Enum>)

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

// Pairs the values with the comma-separated names that the preprocessor made of them.
template <class E, std::size_t N>
constexpr std::array<EnumMember<E>, N> NameMembers(const std::array<E, N>& values, std::string_view names) {
  std::array<EnumMember<E>, N> members{};
  for (std::size_t i = 0; i < N; ++i) {
    names.remove_prefix(names.find_first_not_of(", "));
    members[i] = {values[i], names.substr(0, names.find_first_of(", "))};
    names.remove_prefix(members[i].name.size());
  }
  return members;
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  DeclaredMembers(value);
};

// In the order of the declaration: `for (const auto [value, name] : kEnumMembers<Rank>)`.
template <NamedEnum E>
inline constexpr auto kEnumMembers = DeclaredMembers(E{});

// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& member : kEnumMembers<E>) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<long long>(value));
}

// The member with that number, if there is one.
template <NamedEnum E>
constexpr std::optional<E> EnumFromNumber(long long number) {
  for (const auto& member : kEnumMembers<E>) {
    if (static_cast<long long>(member.value) == number) return member.value;
  }
  return std::nullopt;
}

enum class LetterCase { Exact, Ignore };

// The member that `text` names, or whose number it is; white space around it does not count.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
  text = Trim(text);
  for (const auto& [value, name] : kEnumMembers<E>) {
    if (letterCase == LetterCase::Ignore ? EqualsIgnoreCase(name, text) : name == text) return value;
  }
  const std::optional<int> number = TryParseInt(text);
  return number ? EnumFromNumber<E>(*number) : std::nullopt;
}

// The same, throwing FormatError.
template <NamedEnum E>
E ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
  if (const std::optional<E> value = TryParseEnum<E>(text, letterCase)) return *value;
  throw FormatError(fmt::format("'{}' is not a known name.", text));
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return formatter<std::string_view>::format(EnumName(value), context);
  }
};
