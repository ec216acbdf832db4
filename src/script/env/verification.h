// The check that follows the load of a script: every agent is there, and every balance value it names exists.
#pragma once

#include <string>
#include <vector>

#include "script/balance/balance_db.h"
#include "script/env/env_tree.h"

namespace Game::Zamber {

// In the order of the tree, each once, though clones may hang it below several nodes. A definition inside
// another is not found.
std::vector<const EnvTree*> FindAgentDefinitions(const EnvTree& node);

// Logs an error for each fault in the agents of those dotted names. Only fields that hold nothing but a
// Balance path are checked, not the paths inside calls and expressions.
void CheckValidity(const EnvTree& tree, std::vector<std::string> agents, const Balance::BalanceDB& balance);

}  // namespace Game::Zamber
