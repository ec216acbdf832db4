/*
 * Runs scripts into one definition tree shared by all of them, and checks the agents of each file
 * once its programs have run. A script is therefore evaluated on top of whatever the files before
 * it left in the tree. Balance bundles are made on request from the database that the check
 * consults.
 */
#include "script/env/root_env.h"

#include <unordered_set>

#include "engine/core/world.h"
#include "foundation/data/text_asset_file.h"
#include "script/env/verification.h"
#include "script/parsing/parser.h"
#include "script/vm.h"

namespace Game::Zamber {

// The root must be the first node made, because Tree() hands out the front of the deque.
RootEnv::RootEnv() : globals_(WorldState<ProcedureTable>()) { MakeNode("Root", nullptr); }

void RootEnv::LoadBalanceCSVs(Balance::Config csvConfig, const std::vector<std::string>& sourceCsvs,
                              const std::vector<std::string>& modifierCsvs) {
  balanceDB_.Initialize(std::move(csvConfig));
  balanceDB_.LoadSourceCSVs(sourceCsvs);
  balanceDB_.LoadModifierCSVs(modifierCsvs);
}

void RootEnv::AddExtenalBalanceProvider(const Balance::IBalanceProvider& provider) {
  balanceDB_.AddExternalBalanceProvider(provider);
}

bool RootEnv::LoadZamber(const std::vector<std::string>& paths) {
  if (!balanceDB_.IsInitialized()) {
    Log::Error(
        "BalanceDB is not initialized, this may cause errors during ZAMBER load.\n"
        "Make sure LoadBalanceCSVs is called before LoadZamber.");
  }
  bool allLoaded = true;
  // `&=` does not short-circuit, so the files after one that fails are still loaded.
  for (const std::string& path : paths) allLoaded &= LoadZamber(path);
  return allLoaded;
}

bool RootEnv::LoadZamber(const std::string& path) {
  TextAssetFile file(path);
  if (!file.IsOpen()) return false;

  const Parsing::ParsedScript script = Parsing::Parser::Parse(file);
  std::vector<std::string> agents;
  std::unordered_set<std::string> named;
  for (const auto& [agentPath, routine] : script.programs) {
    Log::Info("Loading: {}", agentPath);
    VM::Eval(routine, Tree());
    // Looked up after the evaluation, which can create the node. The check finds definitions by
    // this mark and lists an agent without one as failed to load.
    if (EnvTree* definition = Tree().FindLocalEnv(agentPath)) definition->MarkAsAgentDefinition();

    const std::string& name = agentPath.AsDottedString();
    // An agent that the file defines twice is evaluated twice but checked and counted once.
    if (named.insert(name).second) agents.push_back(name);
  }
  CheckValidity(Tree(), std::move(agents), balanceDB_);
  return !script.wasCutShort;
}

std::shared_ptr<Balance::IBalanceBundle> RootEnv::GetAgentBalance(Symbol typeName) const {
  if (auto bundle = balanceDB_.TryGetBalance(typeName)) {
    return std::make_shared<Balance::BalanceBundle>(std::move(*bundle));
  }
  return std::make_shared<Balance::MissingBalanceSource>(typeName);
}

}  // namespace Game::Zamber
