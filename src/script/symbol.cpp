#include "script/symbol.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <fmt/ranges.h>

namespace Game::Zamber {
namespace {

std::vector<std::string> SplitAtDots(std::string_view dotted) {
  std::vector<std::string> segments(1);
  for (const char c : dotted) {
    if (c == '.') {
      segments.emplace_back();
    } else {
      segments.back() += c;
    }
  }
  return segments;
}

std::uint32_t HashOf(const std::vector<std::string>& segments) {
  constexpr std::uint32_t kGoldenRatio = 0x9e3779b9;
  std::uint32_t hash = 0;
  for (const std::string& segment : segments) {
    hash ^= static_cast<std::uint32_t>(std::hash<std::string>()(segment)) + kGoldenRatio + (hash << 6) +
            (hash >> 2);
  }
  return hash;
}

}  // namespace

Symbol::Symbol() {
  static const Record kNoSegments;
  record_ = &kNoSegments;
}

Symbol::Symbol(std::string_view dotted) : Symbol(FromSegments(SplitAtDots(dotted))) {}

Symbol Symbol::FromSegments(std::vector<std::string> segments) {
  if (segments.empty()) return {};

  // A record never changes and is never dropped, so sharing the table between worlds cannot be observed. It
  // is not destroyed at exit either, since constants in other files may be used until the very end.
  static auto& records = *new std::map<std::vector<std::string>, Record>;
  const auto [entry, isNew] = records.try_emplace(std::move(segments));
  auto& [path, record] = *entry;
  if (isNew) {
    record.path = path;
    record.dotted = fmt::to_string(fmt::join(path, "."));
    record.hash = HashOf(path);
    for (const std::string& segment : path) record.segments.push_back(FromSegment(segment));
  }
  return Symbol(record);
}

Symbol Symbol::FromSegment(std::string_view segment) { return FromSegments({std::string(segment)}); }

std::string Symbol::Get(int index, std::string_view fallback) const {
  return Has(index) ? Path()[index] : std::string(fallback);
}

Symbol Symbol::Prefix(int length) const {
  return FromSegments({Path().begin(), Path().begin() + std::clamp(length, 0, Length())});
}

bool Symbol::StartsWith(Symbol prefix) const {
  return prefix.Length() <= Length() &&
         std::equal(prefix.Segments().begin(), prefix.Segments().end(), Segments().begin());
}

std::string Symbol::ToString() const { return fmt::format("'{}'", AsDottedString()); }

}  // namespace Game::Zamber
