// A node of the definition tree, which holds every field of every loaded script.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/env/env.h"
#include "script/env/node_order.h"
#include "script/ordered_map.h"

namespace Game::Zamber {

// Clones share their children, so a node may hang below several others, and a chain of clones each made from
// the last can make the tree as deep as the script is long: nothing here walks it by recursion. All nodes
// belong to the root environment and last as long as it does.
class EnvTree final : public IEnv {
 public:
  using Children = OrderedMap<Symbol, EnvTree*>;

  EnvTree(RootEnv& root, std::string name, EnvTree* parent, Value value = {});
  EnvTree(RootEnv& root, Symbol key, EnvTree* parent, Value value = {});
  EnvTree(const EnvTree&) = delete;
  EnvTree& operator=(const EnvTree&) = delete;

  // Null for a node that only groups children.
  const Value& value() const { return value_; }
  // By their one-segment names, in the order they were first set.
  const Children& children() const { return children_; }
  EnvTree* Item(std::string_view name) const;

  bool IsAgentDefinition() const { return isAgentDefinition_; }
  void MarkAsAgentDefinition() { isAgentDefinition_ = true; }

  // The node that far below this one, or none.
  EnvTree* FindSubEnv(FieldPath segments) const;
  EnvTree* FindLocalEnv(Symbol path) const { return FindSubEnv(path.Segments()); }

  // Makes the nodes that are missing on the way. A node that is already there keeps its children.
  EnvTree& Set(Symbol path, Value value);
  EnvTree& Touch(Symbol path) { return Set(path, {}); }

  // This node and all below it, as error reports show them: a node that several hold is written out below
  // each of them.
  std::string ToString() const;

  RootEnv* Root() const override { return root_; }
  IEnv* Parent() const override { return parent_; }
  std::string Name() const override { return name_; }
  std::string GetFullName(bool skipRoot) const override;
  // Procedures come first, then the fields below this node.
  std::optional<Value> TryLookup(Symbol path) const override;
  void Assign(Symbol path, Value value) override { Set(path, std::move(value)); }
  // Shallow: the clone gets the source's own child nodes, so an assignment into one of them shows in both.
  void Clone(Symbol target, const Value& envRef) override;
  bool TrySetOther(IScriptAgent* other) override;

 private:
  // Past this many children, a node finds them through a hash table: every agent of a kind hangs below one
  // node, and a script may have thousands.
  static constexpr int kIndexedFrom = 16;
  // A node with fewer than twice this many holders leaves them as they are.
  static constexpr std::size_t kFewHolders = 8;

  EnvTree* Child(Symbol name) const;
  EnvTree& AddChild(Symbol name);
  void IndexChildren();

  // The last node that exists on the way down the path.
  EnvTree& Deepest(Symbol path);
  // Whether `node` is this one or lies anywhere below it.
  bool Reaches(EnvTree& node);
  // Moves nodes in the order of the tree, after this node has taken over another's children, so that it comes
  // before each of them again.
  void PlaceBeforeChildren();
  // Whether `holder` still has this node as its child.
  bool IsHeldBy(const EnvTree& holder) const { return holder.Child(key_) == this; }
  // Drops the holders that no longer have this node, and any entered twice, once there are twice as many as
  // were left the last time.
  void ForgetFormerHolders();

  class Search;

  RootEnv* root_;
  EnvTree* parent_;
  std::string name_;
  // The name as the parent's children are keyed.
  Symbol key_;
  Value value_;
  Children children_;
  std::unique_ptr<std::unordered_map<Symbol, EnvTree*>> index_;
  // Every node that has held this one as a child: the parent and each clone made from a holder. A clone that
  // replaces its children leaves itself here, so an entry counts only while the holder still has this node.
  std::vector<EnvTree*> holders_;
  // How many were left when the former ones were last dropped.
  std::size_t keptHolders_ = 0;
  // The node's place in the order of the tree: every node comes before the nodes it holds, so a node that
  // comes after another cannot lie below it.
  NodeOrder order_;
  // The last search that found this node from above and from below.
  std::uint64_t seenFromAbove_ = 0, seenFromBelow_ = 0;
  bool isAgentDefinition_ = false;
};

}  // namespace Game::Zamber
