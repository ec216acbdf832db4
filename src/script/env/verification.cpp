#include "script/env/verification.h"

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "script/script_error.h"

namespace Game::Zamber {
namespace {

void Error(std::string_view message, std::string_view fullName) {
  Log::Error("{}\n   <b>Agent</b> {}\n   <b>Message</b> {}", ReportTitle("Verification Error"), fullName,
             IndentLines(message, "     "));
  App::BreakIntoDebugger();
}

void CheckHasBalanceValue(const std::string& type, const std::string& balanceKey,
                          const Balance::BalanceDB& balance) {
  const auto bundle = balance.TryGetBalance(type);
  if (!bundle) {
    Error("No balance provider loaded / created.", type);
  } else if (!bundle->TryGetValue(balanceKey)) {
    Error(fmt::format("The balance key '{}' has no associated value.", balanceKey), type);
  }
}

void CollectFaultyObjects(const EnvTree& subject, const std::string& type,
                          const Balance::BalanceDB& balance) {
  if (const Symbol* path = subject.value().If<Symbol>(); path && path->Matches(0, "Balance")) {
    CheckHasBalanceValue(type, path->Get(1, "<missing-key>"), balance);
  }
  for (const auto& [name, child] : subject.children()) CollectFaultyObjects(*child, type, balance);
}

}  // namespace

std::vector<const EnvTree*> FindAgentDefinitions(const EnvTree& node) {
  if (node.IsAgentDefinition()) return {&node};

  std::vector<const EnvTree*> definitions;
  for (const auto& [name, child] : node.children()) {
    const auto below = FindAgentDefinitions(*child);
    definitions.insert(definitions.end(), below.begin(), below.end());
  }
  return definitions;
}

void CheckValidity(const EnvTree& tree, std::vector<std::string> agents, const Balance::BalanceDB& balance) {
  for (const EnvTree* definition : FindAgentDefinitions(tree)) {
    const std::string name = definition->GetFullName(true);
    if (std::erase(agents, name) > 0) CollectFaultyObjects(*definition, name, balance);
  }
  if (agents.empty()) return;

  std::string report = fmt::format("{} agents failed to load properly.", agents.size());
  for (const std::string& name : agents) report += fmt::format("\n  - '{}'\n", name);
  Log::Error(report);
}

}  // namespace Game::Zamber
