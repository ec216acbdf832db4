#include "script/env/env_tree.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "script/env/root_env.h"
#include "script/script_error.h"
#include "script/vm.h"

namespace Game::Zamber {

EnvTree::EnvTree(RootEnv& root, std::string name, EnvTree* parent, Value value)
    : root_(&root), parent_(parent), name_(std::move(name)), value_(std::move(value)) {
  if (parent_) holders_.push_back(parent_);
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
  EnvTree& child = root_->MakeNode(name.First(), this);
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

bool EnvTree::Reaches(EnvTree& node) {
  if (this == &node) return true;

  // A link down from here and a link up from the node in turns, until the two meet or either side has run
  // out: the smaller side, counted in links, bounds the search. Below the last link of a chain of clones lies
  // the whole chain, and a node that many agents share through their clones has as many holders and may have
  // as many children, while above a new clone's target there are only a few nodes.
  std::unordered_set<const EnvTree*> below{this}, above{&node};
  std::vector<const EnvTree*> down{this};
  std::vector<EnvTree*> up{&node};
  const EnvTree* lower = nullptr;
  int nextChild = 0;
  EnvTree* upper = nullptr;
  Symbol upperKey;
  std::size_t nextHolder = 0;
  while (true) {
    for (; !lower || nextChild == lower->children_.size(); nextChild = 0) {
      if (down.empty()) return false;
      lower = down.back();
      down.pop_back();
    }
    const EnvTree* child = (lower->children_.begin() + nextChild++)->second;
    if (above.contains(child)) return true;
    if (below.insert(child).second) down.push_back(child);

    for (; !upper || nextHolder == upper->holders_.size(); nextHolder = 0) {
      if (up.empty()) return false;
      upper = up.back();
      up.pop_back();
      upper->ForgetFormerHolders();
      upperKey = Symbol::FromSegment(upper->name_);
    }
    EnvTree* holder = upper->holders_[nextHolder++];
    if (holder->Child(upperKey) != upper) continue;
    if (below.contains(holder)) return true;
    if (above.insert(holder).second) up.push_back(holder);
  }
}

void EnvTree::ForgetFormerHolders() {
  // Each clone of a holder adds one, and a node that many agents share has many: the list is tidied only once
  // it has doubled since it was last tidied, so that searches that pass through the node again and again do
  // not sort it each time. The search passes over a former holder by itself.
  if (holders_.size() < 2 * std::max<std::size_t>(keptHolders_, kFewHolders)) return;
  std::ranges::sort(holders_);
  holders_.erase(std::ranges::unique(holders_).begin(), holders_.end());
  const Symbol key = Symbol::FromSegment(name_);
  std::erase_if(holders_, [&](const EnvTree* holder) { return holder->Child(key) != this; });
  keptHolders_ = holders_.size();
}

}  // namespace Game::Zamber
