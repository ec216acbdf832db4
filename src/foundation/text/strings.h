// Everyday operations on UTF-8 text: case, splitting, trimming, joining and replacing.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Every word with a capital first letter and the rest in lower case.
std::string ToTitleCase(std::string_view text);

// Whether the two are equal once lower-cased.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// For unordered containers whose keys ignore case.
struct IgnoreCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string>()(ToLower(text)); }
};
struct IgnoreCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// A view of `text` without the white space at both ends.
std::string_view Trim(std::string_view text);

// Empty pieces are kept and nothing is trimmed, so there is always at least one piece.
std::vector<std::string> Split(std::string_view text, char separator);

template <class Texts>
std::string Join(const Texts& pieces, std::string_view separator) {
  std::string joined;
  std::string_view gap;
  for (const auto& piece : pieces) {
    joined.append(gap).append(piece);
    gap = separator;
  }
  return joined;
}

// Every occurrence of `from`, left to right; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

namespace StringExtensions {

inline bool IsEmpty(std::string_view text) { return text.empty(); }
inline bool IsEmpty(const char* text) { return !text || !*text; }

}  // namespace StringExtensions
