// Owns all that the scripted simulation loads: the definition tree and the balance database.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "script/balance/balance_db.h"
#include "script/env/env_tree.h"
#include "script/procs/procedure_table.h"

namespace Game::Zamber {

// Load the balance tables first and then the scripts, which are checked against them.
class RootEnv {
 public:
  RootEnv();
  RootEnv(const RootEnv&) = delete;
  RootEnv& operator=(const RootEnv&) = delete;

  EnvTree& Tree() { return nodes_.front(); }
  const Balance::BalanceDB& balanceDB() const { return balanceDB_; }

  // Every root environment sees the procedure; one of the same name is replaced.
  void DefineGlobal(Symbol name, std::shared_ptr<IProc> proc) { globals_.Define(name, std::move(proc)); }
  // The procedure of exactly that name, or none.
  const Value* TryLookup(Symbol name) const { return globals_.Find(name); }

  // Throws Balance::DuplicateTypeError when the tables repeat a type.
  void LoadBalanceCSVs(Balance::Config csvConfig, const std::vector<std::string>& sourceCsvs,
                       const std::vector<std::string>& modifierCsvs);
  // The provider must outlive this environment.
  void AddExtenalBalanceProvider(const Balance::IBalanceProvider& provider);

  // Both load what they can, and answer false when a file could not be opened or a lexical error cut it
  // short. What the verification finds is only logged. A syntax or evaluation error throws ScriptError and
  // ends the load there.
  bool LoadZamber(const std::vector<std::string>& paths);
  bool LoadZamber(const std::string& path);

  // A new bundle on every call; for a type without balance, one that logs on every read.
  std::shared_ptr<Balance::IBalanceBundle> GetAgentBalance(Symbol typeName) const;
  const Balance::ModifierBundle* TryGetModifier(Symbol typeName) const {
    return balanceDB_.TryGetModifier(typeName);
  }
  void ApplyModifier(Balance::IBalanceBundle& bundle, const Balance::ModifierBundle& modifier) const {
    balanceDB_.ApplyModifiers(bundle, modifier);
  }

 private:
  friend class EnvTree;
  EnvTree& MakeNode(Symbol key, EnvTree* parent) { return nodes_.emplace_back(*this, key, parent); }

  ProcedureTable& globals_;
  std::deque<EnvTree> nodes_;
  Balance::BalanceDB balanceDB_;
};

}  // namespace Game::Zamber
