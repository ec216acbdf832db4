// A prefix tree over symbols: at most one value a path, and the answer to which stored path a path starts
// with.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "script/symbol.h"

namespace Game::Zamber {

template <class T>
class SymbolTree {
 public:
  struct Match {
    Symbol path = "<not-found>";
    std::optional<T> value;

    explicit operator bool() const { return value.has_value(); }
  };

  SymbolTree() = default;
  explicit SymbolTree(T value) : Value(std::move(value)) {}

  bool HasValue() const { return Value.has_value(); }

  // False, and nothing changes, when this node already has a value.
  bool TryInitValue(T value) {
    if (HasValue()) return false;
    Value = std::move(value);
    return true;
  }

  // The first value added for a path wins.
  bool Add(Symbol path, T value) {
    SymbolTree* node = this;
    for (const Symbol segment : path.Segments()) {
      auto& child = node->children_[segment];
      if (!child) child = std::make_unique<SymbolTree>();
      node = child.get();
    }
    return node->TryInitValue(std::move(value));
  }

  bool Contains(Symbol path) const {
    const auto [node, walked] = Walk(path);
    return walked == path.Length() && node->HasValue();
  }

  // Only the node where the walk down the path ends counts: the match never backs up to a value above it.
  Match TryFindMatch(Symbol path) const {
    const auto [node, walked] = Walk(path);
    if (!node->HasValue()) return {};
    return {path.Prefix(walked), node->Value};
  }

  std::optional<T> Value;

 private:
  // The last node on the path, and how many segments led to it.
  std::pair<const SymbolTree*, int> Walk(Symbol path) const {
    const SymbolTree* node = this;
    int walked = 0;
    for (const Symbol segment : path.Segments()) {
      const auto child = node->children_.find(segment);
      if (child == node->children_.end()) break;
      node = child->second.get();
      ++walked;
    }
    return {node, walked};
  }

  std::unordered_map<Symbol, std::unique_ptr<SymbolTree>> children_;
};

}  // namespace Game::Zamber
