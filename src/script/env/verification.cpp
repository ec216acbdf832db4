#include "script/env/verification.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "script/script_error.h"

namespace Game::Zamber {
namespace {

// The column of the node's own Balance path, or none when its value is no such path.
std::optional<std::string_view> BalanceKeyOf(const EnvTree& node) {
  const Symbol* path = node.value().If<Symbol>();
  if (!path || !path->Matches(0, "Balance")) return std::nullopt;
  return path->Length() > 1 ? std::string_view(path->Path()[1]) : std::string_view("<missing-key>");
}

// What the check of a definition needs of the Balance paths in a node and all below it. Clones share their
// nodes, so a node can lie below many definitions, and a chain of clones lies below every later link of it:
// each node is looked at once for all of them.
struct BalancePaths {
  // The first node on the way down that holds a path itself or has more than one child with paths below;
  // none when there are no paths below.
  const EnvTree* start = nullptr;
  // Only at a start: each column that the paths below it name, once, sorted, unless they are many,
  std::vector<std::string_view> keys;
  bool manyKeys = false;
  // and the starts of its children that have paths, in the children's order.
  std::vector<const EnvTree*> branches;
};

// Past this many columns below a start, they are not listed: below each link of a chain whose links each name
// a column of their own lie the columns of all the links before it.
constexpr std::size_t kFewKeys = 32;

class BalanceSurvey {
 public:
  const BalancePaths& Of(const EnvTree& top) {
    // Children before their parents, without recursion: the tree may be as deep as the script is long.
    std::vector<std::pair<const EnvTree*, bool>> pending{{&top, false}};
    while (!pending.empty()) {
      const auto [node, entered] = pending.back();
      if (entered || !known_.try_emplace(node).second) {
        pending.pop_back();
        if (entered) known_.at(node) = Summarise(*node);
        continue;
      }
      pending.back().second = true;
      for (const auto& [name, child] : node->children()) {
        if (!known_.contains(child)) pending.emplace_back(child, false);
      }
    }
    return known_.at(&top);
  }

  // Of a node that Of has surveyed.
  const BalancePaths& Known(const EnvTree& node) const { return known_.at(&node); }

  // Calls `visit` with the column of each Balance path below the start, in the order of the tree.
  void ForEachPath(const EnvTree& start, const std::function<void(std::string_view)>& visit) const {
    Walk(start, known_, visit);
  }

  // The same for the paths that name one of `columns` (sorted, each once) alone. A definition that lacks a
  // column need not go through the paths to all the others: below each link of a chain of clones lie all the
  // links before it, with the paths that they name.
  // `lacking` gives, for a start with too many columns below to list, those of them that the bundle lacks,
  // among which are all the columns looked for.
  using Lacking = std::function<const std::vector<std::string_view>&(const EnvTree&)>;
  void ForEachPathNaming(const EnvTree& start, const std::vector<std::string_view>& columns,
                         const Lacking& lacking, const std::function<void(std::string_view)>& visit) {
    const Survey& narrowed = Narrowed(start, columns, lacking);
    if (const EnvTree* first = narrowed.at(&start).start) {
      Walk(*first, narrowed, [&](std::string_view key) {
        if (std::ranges::binary_search(columns, key)) visit(key);
      });
    }
  }

 private:
  using Survey = std::unordered_map<const EnvTree*, BalancePaths>;

  static bool NamesAny(const EnvTree& node, const BalancePaths& paths,
                       const std::vector<std::string_view>& columns, const Lacking& lacking) {
    const std::vector<std::string_view>& named = paths.manyKeys ? lacking(node) : paths.keys;
    return std::ranges::any_of(
        columns, [&](std::string_view column) { return std::ranges::binary_search(named, column); });
  }

  static void Walk(const EnvTree& start, const Survey& survey,
                   const std::function<void(std::string_view)>& visit) {
    std::vector<const EnvTree*> pending{&start};
    while (!pending.empty()) {
      const EnvTree& node = *pending.back();
      pending.pop_back();
      if (const auto key = BalanceKeyOf(node)) visit(*key);
      const std::vector<const EnvTree*>& branches = survey.at(&node).branches;
      pending.insert(pending.end(), branches.rbegin(), branches.rend());
    }
  }

  // The survey of the starts below `top` (itself one) as if the paths to other columns were not there: a
  // start comes first on the way down when it names one of the columns itself or more than one of its
  // branches leads to them. Kept for each set of columns, since many definitions lack the same ones, and made
  // of the starts that lead to them alone.
  const Survey& Narrowed(const EnvTree& top, const std::vector<std::string_view>& columns,
                         const Lacking& lacking) {
    Survey& narrowed = narrowed_[columns];
    std::vector<std::pair<const EnvTree*, bool>> pending{{&top, false}};
    while (!pending.empty()) {
      const auto [node, entered] = pending.back();
      if (entered || !narrowed.try_emplace(node).second) {
        pending.pop_back();
        if (entered) narrowed.at(node) = Narrow(*node, columns, narrowed);
        continue;
      }
      pending.back().second = true;
      for (const EnvTree* branch : known_.at(node).branches) {
        if (!narrowed.contains(branch) && NamesAny(*branch, known_.at(branch), columns, lacking))
          pending.emplace_back(branch, false);
      }
    }
    return narrowed;
  }

  BalancePaths Narrow(const EnvTree& node, const std::vector<std::string_view>& columns,
                      const Survey& narrowed) const {
    BalancePaths paths;
    for (const EnvTree* branch : known_.at(&node).branches) {
      // Only the branches that lead to the columns were surveyed.
      if (const auto found = narrowed.find(branch); found != narrowed.end() && found->second.start) {
        paths.branches.push_back(found->second.start);
      }
    }
    const std::optional<std::string_view> own = BalanceKeyOf(node);
    if ((!own || !std::ranges::binary_search(columns, *own)) && paths.branches.size() <= 1) {
      return {.start = paths.branches.empty() ? nullptr : paths.branches.front()};
    }
    paths.start = &node;
    return paths;
  }

  BalancePaths Summarise(const EnvTree& node) const {
    BalancePaths paths;
    for (const auto& [name, child] : node.children()) {
      if (const EnvTree* start = known_.at(child).start) paths.branches.push_back(start);
    }
    const std::optional<std::string_view> own = BalanceKeyOf(node);
    if (!own && paths.branches.size() <= 1) {
      return {.start = paths.branches.empty() ? nullptr : paths.branches.front()};
    }

    paths.start = &node;
    if (own) paths.keys.push_back(*own);
    for (const EnvTree* branch : paths.branches) {
      const BalancePaths& below = known_.at(branch);
      paths.manyKeys |= below.manyKeys;
      if (paths.manyKeys) break;
      paths.keys.insert(paths.keys.end(), below.keys.begin(), below.keys.end());
      // Duplicates are dropped before the list may count as long.
      if (paths.keys.size() > kFewKeys) Deduplicate(paths.keys);
      paths.manyKeys = paths.keys.size() > kFewKeys;
    }
    if (paths.manyKeys) {
      paths.keys = {};
    } else {
      Deduplicate(paths.keys);
    }
    return paths;
  }

  static void Deduplicate(std::vector<std::string_view>& keys) {
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
  }

  Survey known_;
  std::map<std::vector<std::string_view>, Survey> narrowed_;
};

// A bundle that the balance database gave, with the columns that the paths below each start lack in it, for
// the starts with too many columns below to list. Every definition whose type the same provider answers for
// under the same name gets an equal bundle: a chain of clones whose links each name a column of their own
// is checked against one row, once for each start.
class CheckedBundle {
 public:
  explicit CheckedBundle(Balance::BalanceBundle bundle) : bundle_(std::move(bundle)) {}

  const Balance::BalanceBundle& bundle() const { return bundle_; }

  // Each column once, sorted.
  std::vector<std::string_view> Missing(const EnvTree& start, const BalanceSurvey& survey) {
    // Children before their parents, without recursion, and through the starts with many columns alone.
    std::vector<std::pair<const EnvTree*, bool>> pending{{&start, false}};
    while (!pending.empty()) {
      const auto [node, entered] = pending.back();
      const BalancePaths& paths = survey.Known(*node);
      if (!paths.manyKeys) {
        pending.pop_back();
        missing_.try_emplace(node, Lacking(paths.keys));
        continue;
      }
      if (entered || !missing_.try_emplace(node).second) {
        pending.pop_back();
        if (entered) missing_.at(node) = Gather(*node, paths);
        continue;
      }
      pending.back().second = true;
      for (const EnvTree* branch : paths.branches) {
        if (!missing_.contains(branch)) pending.emplace_back(branch, false);
      }
    }
    return missing_.at(&start);
  }

  // Of a start that Missing has come to.
  const std::vector<std::string_view>& MissingAt(const EnvTree& start) const { return missing_.at(&start); }

 private:
  std::vector<std::string_view> Lacking(const std::vector<std::string_view>& keys) const {
    std::vector<std::string_view> lacking;
    std::ranges::copy_if(keys, std::back_inserter(lacking),
                         [&](std::string_view key) { return bundle_.TryGetValue(key) == nullptr; });
    return lacking;
  }

  std::vector<std::string_view> Gather(const EnvTree& node, const BalancePaths& paths) const {
    std::vector<std::string_view> lacking;
    if (const auto own = BalanceKeyOf(node); own && !bundle_.TryGetValue(*own)) lacking.push_back(*own);
    for (const EnvTree* branch : paths.branches) {
      const std::vector<std::string_view>& below = missing_.at(branch);
      lacking.insert(lacking.end(), below.begin(), below.end());
    }
    std::ranges::sort(lacking);
    lacking.erase(std::ranges::unique(lacking).begin(), lacking.end());
    return lacking;
  }

  Balance::BalanceBundle bundle_;
  std::unordered_map<const EnvTree*, std::vector<std::string_view>> missing_;
};

// The bundles that the definitions of one check get, by the type whose provider answers for them.
using CheckedBundles = std::unordered_map<Symbol, CheckedBundle>;

void Error(std::string_view message, std::string_view fullName) {
  Log::Error("{}\n   <b>Agent</b> {}\n   <b>Message</b> {}", ReportTitle("Verification Error"), fullName,
             IndentLines(message, "     "));
  App::BreakIntoDebugger();
}

// `bundle` is what the balance database gave for the type when asked for this check.
void CheckHasBalanceValue(const Balance::BalanceBundle* bundle, std::string_view type,
                          std::string_view balanceKey) {
  if (!bundle) {
    Error("No balance provider loaded / created.", type);
  } else if (!bundle->TryGetValue(balanceKey)) {
    Error(fmt::format("The balance key '{}' has no associated value.", balanceKey), type);
  }
}

void CollectFaultyObjects(const EnvTree& subject, const std::string& type, const Balance::BalanceDB& balance,
                          BalanceSurvey& survey, CheckedBundles& bundles) {
  const EnvTree* start = survey.Of(subject).start;
  if (!start) return;

  // Every check asks for the type's bundle anew, and the answer cannot change while the tree is checked. A
  // lookup that succeeds says nothing, so the first answer for a provider's type stands for the others.
  const std::optional<Symbol> provided = balance.ProvidingType(type);
  CheckedBundle* checked = nullptr;
  if (const auto found = provided ? bundles.find(*provided) : bundles.end(); found != bundles.end()) {
    checked = &found->second;
  }
  std::optional<CheckedBundle> unshared;
  if (!checked) {
    std::optional<Balance::BalanceBundle> bundle = balance.TryGetBalance(type);
    if (!bundle) {
      // Each path is reported, and a lookup that fails may say why every time it is made.
      bool asked = true;
      survey.ForEachPath(*start, [&](std::string_view key) {
        if (!std::exchange(asked, false)) bundle = balance.TryGetBalance(type);
        CheckHasBalanceValue(bundle ? &*bundle : nullptr, type, key);
      });
      return;
    }
    checked = provided ? &bundles.try_emplace(*provided, std::move(*bundle)).first->second
                       : &unshared.emplace(std::move(*bundle));
  }

  // Only the paths to the columns that the bundle lacks are reported.
  const Balance::BalanceBundle& bundle = checked->bundle();
  const BalancePaths& paths = survey.Of(*start);
  std::vector<std::string_view> missing;
  if (paths.manyKeys) {
    missing = checked->Missing(*start, survey);
  } else {
    std::ranges::copy_if(paths.keys, std::back_inserter(missing),
                         [&](std::string_view key) { return bundle.TryGetValue(key) == nullptr; });
  }
  if (missing.empty()) return;
  survey.ForEachPathNaming(
      *start, missing,
      [&](const EnvTree& node) -> const std::vector<std::string_view>& { return checked->MissingAt(node); },
      [&](std::string_view key) { CheckHasBalanceValue(&bundle, type, key); });
}

// The length and a hash of a node's full name without the root, made from its parent's so that each node on
// the way up is come to once: definitions below feet that clones hang tens of thousands of levels down have
// names as long, and only those of the length and hash of a name looked for need be written out.
class FullNameHashes {
 public:
  using Key = std::pair<std::size_t, std::uint64_t>;

  static Key Of(std::string_view name) { return {name.size(), Hash(name)}; }

  Key Of(const EnvTree& node) {
    std::vector<const EnvTree*> above;
    const EnvTree* known = &node;
    for (; known && !keys_.contains(known); known = static_cast<const EnvTree*>(known->Parent())) {
      above.push_back(known);
    }
    for (auto next = above.rbegin(); next != above.rend(); ++next) {
      const EnvTree* parent = static_cast<const EnvTree*>((*next)->Parent());
      const std::string name = (*next)->Name();
      Key key{};  // The root's name is left out, and it has no parent.
      if (parent && !parent->Parent()) {
        key = Of(name);
      } else if (parent) {
        const Key& before = keys_.at(parent);
        key = {before.first + 1 + name.size(), before.second * Power(name.size() + 1) + Hash("." + name)};
      }
      keys_.emplace(*next, key);
    }
    return keys_.at(&node);
  }

 private:
  static constexpr std::uint64_t kBase = 0x100000001b3;

  static std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0;
    for (const char c : text) hash = hash * kBase + static_cast<unsigned char>(c);
    return hash;
  }
  static std::uint64_t Power(std::size_t exponent) {
    std::uint64_t power = 1;
    for (std::uint64_t base = kBase; exponent > 0; exponent >>= 1, base *= base) {
      if (exponent & 1) power *= base;
    }
    return power;
  }

  std::unordered_map<const EnvTree*, Key> keys_;
};

// Whether the node lies so few levels down that its full name is as quickly written as hashed.
bool IsShort(const EnvTree& node) {
  constexpr int kFewLevels = 16;
  const IEnv* above = &node;
  for (int level = 0; level < kFewLevels && above; ++level) above = above->Parent();
  return above == nullptr;
}

struct KeyHash {
  std::size_t operator()(const FullNameHashes::Key& key) const { return key.second ^ key.first; }
};

}  // namespace

std::vector<const EnvTree*> FindAgentDefinitions(const EnvTree& node) {
  std::vector<const EnvTree*> definitions;
  std::unordered_set<const EnvTree*> seen;
  std::vector<const EnvTree*> pending{&node};
  while (!pending.empty()) {
    const EnvTree* next = pending.back();
    pending.pop_back();
    if (!seen.insert(next).second) continue;
    if (next->IsAgentDefinition()) {
      definitions.push_back(next);
      continue;
    }
    const std::size_t firstChild = pending.size();
    for (const auto& [name, child] : next->children()) pending.push_back(child);
    std::reverse(pending.begin() + firstChild, pending.end());
  }
  return definitions;
}

void CheckValidity(const EnvTree& tree, std::vector<std::string> agents, const Balance::BalanceDB& balance) {
  std::unordered_set<std::string_view> unchecked(agents.begin(), agents.end());
  std::unordered_set<FullNameHashes::Key, KeyHash> lookedFor;
  for (const std::string& name : agents) lookedFor.insert(FullNameHashes::Of(name));
  FullNameHashes names;
  BalanceSurvey survey;
  CheckedBundles bundles;
  for (const EnvTree* definition : FindAgentDefinitions(tree)) {
    if (!IsShort(*definition) && !lookedFor.contains(names.Of(*definition))) continue;
    const std::string name = definition->GetFullName(true);
    if (unchecked.erase(name) > 0) CollectFaultyObjects(*definition, name, balance, survey, bundles);
  }
  std::vector<std::string_view> left;
  std::ranges::copy_if(agents, std::back_inserter(left),
                       [&](std::string_view name) { return unchecked.contains(name); });
  if (left.empty()) return;

  std::string report = fmt::format("{} agents failed to load properly.", left.size());
  for (const std::string_view name : left) report += fmt::format("\n  - '{}'\n", name);
  Log::Error(report);
}

}  // namespace Game::Zamber
