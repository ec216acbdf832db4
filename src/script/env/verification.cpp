#include "script/env/verification.h"

#include <algorithm>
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
  // Only at a start: each column that the paths below it name, once,
  std::vector<std::string_view> keys;
  // and the starts of its children that have paths, in the children's order.
  std::vector<const EnvTree*> branches;
};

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

  // Calls `visit` with the column of each Balance path below the start, in the order of the tree.
  void ForEachPath(const EnvTree& start, const std::function<void(std::string_view)>& visit) const {
    Walk(start, known_, visit);
  }

  // The same for the paths that name one of `columns` (sorted, each once) alone. A definition that lacks a
  // column need not go through the paths to all the others: below each link of a chain of clones lie all the
  // links before it, with the paths that they name.
  void ForEachPathNaming(const EnvTree& start, const std::vector<std::string_view>& columns,
                         const std::function<void(std::string_view)>& visit) {
    const Survey& narrowed = Narrowed(start, columns);
    if (const EnvTree* first = narrowed.at(&start).start) {
      Walk(*first, narrowed, [&](std::string_view key) {
        if (std::ranges::binary_search(columns, key)) visit(key);
      });
    }
  }

 private:
  using Survey = std::unordered_map<const EnvTree*, BalancePaths>;

  static bool NamesAny(const BalancePaths& paths, const std::vector<std::string_view>& columns) {
    return std::ranges::any_of(
        columns, [&](std::string_view column) { return std::ranges::binary_search(paths.keys, column); });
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
  const Survey& Narrowed(const EnvTree& top, const std::vector<std::string_view>& columns) {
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
        if (!narrowed.contains(branch) && NamesAny(known_.at(branch), columns))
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
      if (const auto found = narrowed.find(branch); found != narrowed.end()) {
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
      const std::vector<std::string_view>& keys = known_.at(branch).keys;
      paths.keys.insert(paths.keys.end(), keys.begin(), keys.end());
    }
    std::ranges::sort(paths.keys);
    paths.keys.erase(std::ranges::unique(paths.keys).begin(), paths.keys.end());
    return paths;
  }

  Survey known_;
  std::map<std::vector<std::string_view>, Survey> narrowed_;
};

void Error(std::string_view message, std::string_view fullName) {
  Log::Error("{}\n   <b>Agent</b> {}\n   <b>Message</b> {}", ReportTitle("Verification Error"), fullName,
             IndentLines(message, "     "));
  App::BreakIntoDebugger();
}

// `bundle` is what the balance database gave for the type when asked for this check.
void CheckHasBalanceValue(const std::optional<Balance::BalanceBundle>& bundle, std::string_view type,
                          std::string_view balanceKey) {
  if (!bundle) {
    Error("No balance provider loaded / created.", type);
  } else if (!bundle->TryGetValue(balanceKey)) {
    Error(fmt::format("The balance key '{}' has no associated value.", balanceKey), type);
  }
}

void CollectFaultyObjects(const EnvTree& subject, const std::string& type, const Balance::BalanceDB& balance,
                          BalanceSurvey& survey) {
  const EnvTree* start = survey.Of(subject).start;
  if (!start) return;

  // Every check asks for the type's bundle anew, and the answer cannot change while the tree is checked.
  std::optional<Balance::BalanceBundle> bundle = balance.TryGetBalance(type);
  if (!bundle) {
    // Each path is reported, and a lookup that fails may say why every time it is made.
    bool asked = true;
    survey.ForEachPath(*start, [&](std::string_view key) {
      if (!std::exchange(asked, false)) bundle = balance.TryGetBalance(type);
      CheckHasBalanceValue(bundle, type, key);
    });
    return;
  }

  // A lookup that succeeds says nothing, so the first answer stands for the others: only the paths to the
  // columns that it lacks are reported.
  std::vector<std::string_view> missing;
  std::ranges::copy_if(survey.Of(*start).keys, std::back_inserter(missing),
                       [&](std::string_view key) { return bundle->TryGetValue(key) == nullptr; });
  if (missing.empty()) return;
  survey.ForEachPathNaming(*start, missing,
                           [&](std::string_view key) { CheckHasBalanceValue(bundle, type, key); });
}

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
  BalanceSurvey survey;
  for (const EnvTree* definition : FindAgentDefinitions(tree)) {
    const std::string name = definition->GetFullName(true);
    if (unchecked.erase(name) > 0) CollectFaultyObjects(*definition, name, balance, survey);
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
