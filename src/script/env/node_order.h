// A list that keeps the definition tree's nodes in an order where every node comes before all that it holds,
// and tells which of two nodes comes first in one comparison.
#pragma once

#include <cstdint>
#include <span>

namespace Game::Zamber {

// One entry of the list, kept inside the node that it orders. Entries compare by their labels, which grow
// along the list; an entry put in where its neighbours leave no room between their labels spreads out the
// labels of the few around it, so that putting one in costs a few steps on average however long the list.
struct NodeOrder {
  // The first entry of a list.
  void Start();
  // Puts this entry, which is in no list, right after `at`.
  void InsertAfter(NodeOrder& at);
  // Takes this entry out of its list.
  void Remove();

  // Moves the entries, which must be in `at`'s list and must not hold `at`, to right after `at`, keeping
  // their order.
  static void MoveAfter(NodeOrder& at, std::span<NodeOrder* const> entries);
  // The same to right before `at`, which must not be the first entry.
  static void MoveBefore(NodeOrder& at, std::span<NodeOrder* const> entries);

  bool operator<(const NodeOrder& other) const { return label < other.label; }

  NodeOrder* prev = nullptr;
  NodeOrder* next = nullptr;
  std::uint64_t label = 0;

 private:
  // Gives this entry, just put in after `prev`, a label of its own, spreading out those around it.
  void Relabel();
};

}  // namespace Game::Zamber
