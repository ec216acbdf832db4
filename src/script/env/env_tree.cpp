#include "script/env/env_tree.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "script/env/root_env.h"
#include "script/script_error.h"
#include "script/vm.h"

namespace Game::Zamber {

EnvTree::EnvTree(RootEnv& root, std::string name, EnvTree* parent, Value value)
    : EnvTree(root, Symbol::FromSegment(name), parent, std::move(value)) {}

EnvTree::EnvTree(RootEnv& root, Symbol key, EnvTree* parent, Value value)
    : root_(&root), parent_(parent), name_(key.First()), key_(key), value_(std::move(value)) {
  if (parent_) {
    holders_.push_back(parent_);
    // A new node holds nothing yet, so right after its parent is a place where it comes after all that hold
    // it and before all it will hold: a clone made into it takes what lies after.
    order_.InsertAfter(parent_->order_);
  } else {
    order_.Start();
  }
}

EnvTree* EnvTree::Item(std::string_view name) const {
  const auto found =
      std::ranges::find_if(children_, [&](const auto& child) { return child.first.First() == name; });
  return found != children_.end() ? found->second : nullptr;
}

EnvTree* EnvTree::FindSubEnv(FieldPath segments) const {
  auto* node = const_cast<EnvTree*>(this);
  for (const Symbol segment : segments) {
    node = node->Child(segment);
    if (!node) return nullptr;
  }
  return node;
}

EnvTree& EnvTree::Set(Symbol path, Value value) {
  EnvTree* node = this;
  for (const Symbol segment : path.Segments()) {
    EnvTree* child = node->Child(segment);
    node = child ? child : &node->AddChild(segment);
  }
  node->value_ = std::move(value);
  return *node;
}

std::string EnvTree::ToString() const {
  // What a node at depth d writes has d tabs after each of its line breaks, which is what indenting each
  // child's own dump below its parent's line comes to.
  std::string text;
  const auto write = [&](std::string_view part, std::size_t depth) {
    for (std::size_t end = part.find('\n'); end != std::string_view::npos; end = part.find('\n')) {
      text.append(part.substr(0, end + 1)).append(depth, '\t');
      part.remove_prefix(end + 1);
    }
    text.append(part);
  };

  // The nodes whose children are being written, each with the number of them written so far.
  std::vector<std::pair<const EnvTree*, int>> open;
  const auto enter = [&](const EnvTree& node) {
    const std::size_t depth = open.size();
    if (node.children_.empty()) return write(VM::Stringify(node.value_), depth);

    if (!node.value_.IsNull()) write(fmt::format(" ({}) ", VM::Stringify(node.value_)), depth);
    if (node.isAgentDefinition_) text += "<agent> ";
    text += "{";
    open.emplace_back(&node, 0);
  };

  enter(*this);
  while (!open.empty()) {
    const auto [node, written] = open.back();
    const std::size_t depth = open.size() - 1;
    if (written == node->children_.size()) {
      text.append("\n").append(depth, '\t').append("}");
      open.pop_back();
      continue;
    }
    ++open.back().second;
    const auto& [name, child] = *(node->children_.begin() + written);
    write(fmt::format("\n\t{}: ", name.First()), depth);
    enter(*child);
  }
  return text;
}

std::string EnvTree::GetFullName(bool skipRoot) const {
  // Clones can hang a node tens of thousands of levels below the root: the names on the way up are gathered
  // first, so that the text is written once.
  std::vector<const std::string*> names;
  std::size_t length = 0;
  for (const EnvTree* node = this; node && (node->parent_ || !skipRoot); node = node->parent_) {
    names.push_back(&node->name_);
    length += node->name_.size() + 1;
  }
  std::string fullName;
  fullName.reserve(length);
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (name != names.rbegin()) fullName += '.';
    fullName += **name;
  }
  return fullName;
}

std::optional<Value> EnvTree::TryLookup(Symbol path) const {
  if (const Value* proc = root_->TryLookup(path)) return *proc;
  if (const EnvTree* node = FindLocalEnv(path)) return node->value_;
  return std::nullopt;
}

void EnvTree::Clone(Symbol target, const Value& envRef) {
  const Symbol* sourcePath = envRef.If<Symbol>();
  EnvTree* source = sourcePath ? root_->Tree().FindLocalEnv(*sourcePath) : nullptr;
  if (!source || source == FindLocalEnv(target)) return;

  // Earlier clones count too: through shared children, the target can lie inside a source of any name.
  if (source->Reaches(Deepest(target))) {
    Log::Error("Can't clone {} into {}: it would contain itself.", *sourcePath, target);
    return;
  }
  EnvTree& copy = Set(target, source->value_);
  copy.children_ = source->children_;
  copy.IndexChildren();
  for (const auto& [name, child] : copy.children_) child->holders_.push_back(&copy);
  copy.PlaceBeforeChildren();
}

bool EnvTree::TrySetOther(IScriptAgent*) {
  Log::Error("Can't set 'other' game object on EnvTree.\n\t(EnvTree is not specific to a Agent).");
  return false;
}

EnvTree* EnvTree::Child(Symbol name) const {
  if (index_) {
    const auto found = index_->find(name);
    return found != index_->end() ? found->second : nullptr;
  }
  EnvTree* const* child = children_.Find(name);
  return child ? *child : nullptr;
}

EnvTree& EnvTree::AddChild(Symbol name) {
  EnvTree& child = root_->MakeNode(name, this);
  children_.Append(name, &child);
  if (index_) {
    index_->emplace(name, &child);
  } else if (children_.size() >= kIndexedFrom) {
    IndexChildren();
  }
  return child;
}

void EnvTree::IndexChildren() {
  if (children_.size() < kIndexedFrom) {
    index_.reset();
    return;
  }
  index_ = std::make_unique<std::unordered_map<Symbol, EnvTree*>>(children_.begin(), children_.end());
}

EnvTree& EnvTree::Deepest(Symbol path) {
  EnvTree* node = this;
  for (const Symbol segment : path.Segments()) {
    EnvTree* child = node->Child(segment);
    if (!child) break;
    node = child;
  }
  return *node;
}

// A search from some nodes down through their children and from others up through their holders, one link on
// each side in turn, each side going no further than the order of the tree lets what it finds still meet the
// other side: a node that comes after the lowest node searched from below cannot lie above it, nor one that
// comes before the highest node searched from above below it. Each side goes depth first, the first child
// and the first holder (the parent, unless the holders were tidied) first.
class EnvTree::Search {
 public:
  enum class Outcome { Going, Met, DownRanOut, UpRanOut };

  Search() : stamp_(++searches_) {}

  // Nodes to search down from, which lie before `limit`: children that do not come before it are passed over.
  void FromAbove(EnvTree& node, const EnvTree& limit) {
    limit_ = &limit;
    node.seenFromAbove_ = stamp_;
    above_.push_back(&node);
    down_.emplace_back(&node, 0);
  }
  // The node to search up from, which lies after `floor`: holders that do not come after it are passed over.
  void FromBelow(EnvTree& node, const EnvTree& floor) {
    floor_ = &floor;
    node.seenFromBelow_ = stamp_;
    node.ForgetFormerHolders();
    below_.push_back(&node);
    up_.emplace_back(&node, 0);
  }

  // One link down: Met when it reaches a node that the other side found.
  Outcome Down() {
    while (!down_.empty()) {
      auto& [node, next] = down_.back();
      if (next == node->children_.size()) {
        down_.pop_back();
        continue;
      }
      EnvTree* child = (node->children_.begin() + next++)->second;
      if (child->seenFromBelow_ == stamp_) return Outcome::Met;
      if (child->seenFromAbove_ == stamp_ || !(child->order_ < limit_->order_)) return Outcome::Going;
      child->seenFromAbove_ = stamp_;
      above_.push_back(child);
      down_.emplace_back(child, 0);
      return Outcome::Going;
    }
    return Outcome::DownRanOut;
  }

  // One link up, through a holder that still has the node.
  Outcome Up() {
    while (!up_.empty()) {
      auto& [node, next] = up_.back();
      if (next == node->holders_.size()) {
        up_.pop_back();
        continue;
      }
      EnvTree* holder = node->holders_[next++];
      if (!node->IsHeldBy(*holder)) return Outcome::Going;
      if (holder->seenFromAbove_ == stamp_) return Outcome::Met;
      if (holder->seenFromBelow_ == stamp_ || !(floor_->order_ < holder->order_)) return Outcome::Going;
      holder->seenFromBelow_ = stamp_;
      holder->ForgetFormerHolders();
      below_.push_back(holder);
      up_.emplace_back(holder, 0);
      return Outcome::Going;
    }
    return Outcome::UpRanOut;
  }

  // Both sides in turn, until they meet or either runs out: the side with fewer links bounds the search.
  Outcome Run() {
    while (true) {
      if (const Outcome down = Down(); down != Outcome::Going) return down;
      if (const Outcome up = Up(); up != Outcome::Going) return up;
    }
  }

  // What each side found, the nodes searched from included.
  std::vector<NodeOrder*> FoundFromAbove() const { return Orders(above_); }
  std::vector<NodeOrder*> FoundFromBelow() const { return Orders(below_); }

 private:
  static std::vector<NodeOrder*> Orders(const std::vector<EnvTree*>& nodes) {
    std::vector<NodeOrder*> orders;
    orders.reserve(nodes.size());
    for (EnvTree* node : nodes) orders.push_back(&node->order_);
    return orders;
  }

  static inline std::uint64_t searches_ = 0;
  std::uint64_t stamp_;
  const EnvTree* limit_ = nullptr;
  const EnvTree* floor_ = nullptr;
  std::vector<std::pair<EnvTree*, int>> down_;
  std::vector<std::pair<EnvTree*, std::size_t>> up_;
  std::vector<EnvTree*> above_, below_;
};

bool EnvTree::Reaches(EnvTree& node) {
  if (this == &node) return true;
  // Every node comes before the nodes below it.
  if (!(order_ < node.order_)) return false;

  Search search;
  search.FromAbove(*this, node);
  search.FromBelow(node, *this);
  return search.Run() == Search::Outcome::Met;
}

void EnvTree::PlaceBeforeChildren() {
  // The children that come before this node, and the first of them.
  Search search;
  const EnvTree* first = nullptr;
  for (const auto& [name, child] : children_) {
    if (!(child->order_ < order_)) continue;
    search.FromAbove(*child, *this);
    if (!first || child->order_ < first->order_) first = child;
  }
  if (!first) return;

  // Nothing below the children holds this node, or the clone would have been refused, so the two sides never
  // meet. Whichever runs out first has found all that has to move: all below the children that comes before
  // this node goes to right after it, or all above this node that comes after the first child goes to right
  // before that child.
  search.FromBelow(*this, *first);
  if (search.Run() == Search::Outcome::DownRanOut) {
    NodeOrder::MoveAfter(order_, search.FoundFromAbove());
  } else {
    NodeOrder::MoveBefore(const_cast<EnvTree*>(first)->order_, search.FoundFromBelow());
  }
}

void EnvTree::ForgetFormerHolders() {
  // Each clone of a holder adds one, and a node that many agents share has many: the list is tidied only once
  // it has doubled since it was last tidied, so that searches that pass through the node again and again do
  // not tidy it each time. The search passes over a former holder by itself. The holders keep their order,
  // the parent first while it still holds the node.
  if (holders_.size() < 2 * std::max<std::size_t>(keptHolders_, kFewHolders)) return;
  std::unordered_set<const EnvTree*> kept;
  std::erase_if(holders_,
                [&](const EnvTree* holder) { return !IsHeldBy(*holder) || !kept.insert(holder).second; });
  keptHolders_ = holders_.size();
}

}  // namespace Game::Zamber
