#include "script/symbol.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "foundation/text/strings.h"

namespace Game::Zamber {
namespace {

std::uint32_t HashOf(const std::vector<std::string>& segments) {
  constexpr std::uint32_t kGoldenRatio = 0x9e3779b9;
  std::uint32_t hash = 0;
  for (const std::string& segment : segments) {
    hash ^= static_cast<std::uint32_t>(std::hash<std::string>()(segment)) + kGoldenRatio + (hash << 6) +
            (hash >> 2);
  }
  return hash;
}

struct PathHash {
  std::size_t operator()(const std::vector<std::string>& segments) const { return HashOf(segments); }
};

}  // namespace

Symbol::Symbol() {
  static const Record kNoSegments;
  record_ = &kNoSegments;
}

Symbol::Symbol(std::string_view dotted) : Symbol(FromSegments(Split(dotted, '.'))) {}

Symbol Symbol::FromSegments(std::vector<std::string> segments) {
  if (segments.empty()) return {};

  // A record never changes and is never dropped, so sharing the table between worlds cannot be observed. It
  // is not destroyed at exit either, since constants in other files may be used until the very end. A long
  // script makes hundreds of thousands, so they are found by hash rather than by comparing paths.
  static auto& records = *new std::unordered_map<std::vector<std::string>, Record, PathHash>;
  const auto [entry, isNew] = records.try_emplace(std::move(segments));
  auto& [path, record] = *entry;
  if (isNew) {
    record.path = path;
    record.dotted = Join(path, ".");
    record.hash = HashOf(path);
    for (const std::string& segment : path) record.segments.push_back(FromSegment(segment));
    record.head = record.segments.front().record_;
  }
  return Symbol(record);
}

Symbol Symbol::FromSegment(std::string_view segment) { return FromSegments({std::string(segment)}); }

std::string Symbol::Get(int index, std::string_view fallback) const {
  return Has(index) ? Path()[index] : std::string(fallback);
}

Symbol Symbol::Prefix(int length) const {
  if (length >= Length()) return *this;
  return FromSegments({Path().begin(), Path().begin() + std::max(length, 0)});
}

bool Symbol::StartsWith(Symbol prefix) const {
  return prefix.Length() <= Length() &&
         std::equal(prefix.Segments().begin(), prefix.Segments().end(), Segments().begin());
}

std::string Symbol::ToString() const { return fmt::format("'{}'", AsDottedString()); }

}  // namespace Game::Zamber
