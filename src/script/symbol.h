// A dotted path of names, such as Enemy.Walker.Move.Speed: the name type of scripts, balance tables and
// agents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Game::Zamber {

// Symbols are interned: each is one pointer to the only record of its path, so copying, comparing and hashing
// never touch text. Making one from text does, which is why code that runs every frame keeps constants.
class Symbol {
 public:
  // The symbol of no segments.
  Symbol();
  // Split at every '.', keeping empty segments; the empty text is one empty segment.
  Symbol(std::string_view dotted);
  Symbol(const std::string& dotted) : Symbol(std::string_view(dotted)) {}
  Symbol(const char* dotted) : Symbol(std::string_view(dotted)) {}

  static Symbol FromSegments(std::vector<std::string> segments);
  // One segment, whatever dots it holds.
  static Symbol FromSegment(std::string_view segment);

  const std::vector<std::string>& Path() const { return record_->path; }
  int Length() const { return static_cast<int>(record_->segments.size()); }
  // Both throw std::out_of_range for the symbol of no segments.
  const std::string& First() const { return Path().at(0); }
  const std::string& Last() const { return Path().at(Path().size() - 1); }
  std::string Get(int index, std::string_view fallback) const;
  bool Matches(int index, std::string_view text) const { return Has(index) && Path()[index] == text; }

  // Every segment as a symbol of its own, for walking a path without comparing text.
  const std::vector<Symbol>& Segments() const { return record_->segments; }
  // The first segment as a symbol of its own, found in one step; the symbol of no segments is its own head.
  Symbol Head() const { return record_->head ? Symbol(*record_->head) : *this; }
  // The first `length` segments, or all there are.
  Symbol Prefix(int length) const;
  bool StartsWith(Symbol prefix) const;

  // Enemy.Walker
  const std::string& AsDottedString() const { return record_->dotted; }
  // 'Enemy.Walker', as the log shows it and as fmt formats it.
  std::string ToString() const;

  // Depends on the path alone, so it is the same in every run.
  std::size_t GetHashCode() const { return record_->hash; }
  bool operator==(const Symbol&) const = default;

 private:
  struct Record {
    std::vector<std::string> path;
    std::vector<Symbol> segments;
    // The record of the first segment, which the evaluator asks for every form it meets.
    const Record* head = nullptr;
    std::string dotted;
    std::size_t hash = 0;
  };

  explicit Symbol(const Record& record) : record_(&record) {}

  bool Has(int index) const { return index >= 0 && index < Length(); }

  const Record* record_;
};

// A quick first test of whether a symbol is one of a few, for code that asks it of nearly every path: false
// is certain, true still has to be checked.
class SymbolFilter {
 public:
  SymbolFilter(std::initializer_list<Symbol> members) {
    for (const Symbol member : members) bits_ |= Bit(member);
  }

  bool MayContain(Symbol symbol) const { return (bits_ & Bit(symbol)) != 0; }

 private:
  static std::uint64_t Bit(Symbol symbol) { return std::uint64_t{1} << (symbol.GetHashCode() % 64); }

  std::uint64_t bits_ = 0;
};

}  // namespace Game::Zamber

template <>
struct std::hash<Game::Zamber::Symbol> {
  std::size_t operator()(Game::Zamber::Symbol symbol) const noexcept { return symbol.GetHashCode(); }
};

template <>
struct fmt::formatter<Game::Zamber::Symbol> : fmt::formatter<std::string> {
  auto format(Game::Zamber::Symbol symbol, fmt::format_context& context) const {
    return fmt::formatter<std::string>::format(symbol.ToString(), context);
  }
};
