#include "script/env/node_order.h"

#include <algorithm>
#include <vector>

namespace Game::Zamber {
namespace {

// Labels lie below this, and the last entry of a list counts as followed by it.
constexpr int kLabelBits = 62;
constexpr std::uint64_t kLabelEnd = std::uint64_t{1} << kLabelBits;

std::vector<NodeOrder*> InOrder(std::span<NodeOrder* const> entries) {
  std::vector<NodeOrder*> sorted(entries.begin(), entries.end());
  std::ranges::sort(sorted, [](const NodeOrder* a, const NodeOrder* b) { return *a < *b; });
  return sorted;
}

}  // namespace

void NodeOrder::Start() {
  prev = next = nullptr;
  label = 0;
}

void NodeOrder::InsertAfter(NodeOrder& at) {
  prev = &at;
  next = at.next;
  if (next) next->prev = this;
  at.next = this;

  const std::uint64_t low = at.label;
  const std::uint64_t high = next ? next->label : kLabelEnd;
  if (high - low > 1) {
    label = low + (high - low) / 2;
  } else {
    Relabel();
  }
}

void NodeOrder::Remove() {
  if (prev) prev->next = next;
  if (next) next->prev = prev;
  prev = next = nullptr;
}

void NodeOrder::Relabel() {
  // The smallest aligned range of labels around the entry before this one that is sparse enough: a range of
  // 2^bits labels may hold up to 2^(bits/2) entries, so that the ranges of each size stay roughly as sparse
  // as the ones inside them, and spreading out one leaves room for many more before it fills again.
  for (int bits = 1; bits <= kLabelBits; ++bits) {
    const std::uint64_t size = std::uint64_t{1} << bits;
    const std::uint64_t base = bits == kLabelBits ? 0 : prev->label & ~(size - 1);
    const std::uint64_t room = std::uint64_t{1} << (bits / 2);

    std::uint64_t count = 1;
    NodeOrder* first = this;
    while (first->prev && first->prev->label >= base && count <= room) {
      first = first->prev;
      ++count;
    }
    NodeOrder* last = this;
    while (last->next && last->next->label - base < size && count <= room) {
      last = last->next;
      ++count;
    }
    if (count > room) continue;

    const std::uint64_t step = size / count;
    std::uint64_t next = base;
    for (NodeOrder* entry = first;; entry = entry->next) {
      entry->label = next;
      next += step;
      if (entry == last) break;
    }
    return;
  }
}

void NodeOrder::MoveAfter(NodeOrder& at, std::span<NodeOrder* const> entries) {
  const std::vector<NodeOrder*> sorted = InOrder(entries);
  for (NodeOrder* entry : sorted) entry->Remove();
  NodeOrder* after = &at;
  for (NodeOrder* entry : sorted) {
    entry->InsertAfter(*after);
    after = entry;
  }
}

void NodeOrder::MoveBefore(NodeOrder& at, std::span<NodeOrder* const> entries) {
  const std::vector<NodeOrder*> sorted = InOrder(entries);
  for (NodeOrder* entry : sorted) entry->Remove();
  NodeOrder* after = at.prev;
  for (NodeOrder* entry : sorted) {
    entry->InsertAfter(*after);
    after = entry;
  }
}

}  // namespace Game::Zamber
