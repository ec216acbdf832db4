// What the evaluator and an agent's environment need of an agent. The agent simulation supplies it.
#pragma once

#include <memory>
#include <vector>

#include "script/balance/balance_bundle.h"
#include "script/host_object.h"

namespace Game::Zamber {

class IScriptAgent : public LiveObject {
 public:
  // What scripts reach by these very names.
  enum class Part { Board, AttackTargeting, Timer, Piercing };

  virtual Symbol TypeName() const = 0;
  virtual const std::shared_ptr<Balance::IBalanceBundle>& balance() const = 0;
  virtual LiveObject* GetPart(Part part) = 0;

  // The agents that a pending event such as Event.Collision concerns; nobody for any other id.
  virtual std::vector<Ref<IScriptAgent>> GetOthers(Symbol id) const = 0;
  // Whether a status such as Status.Not.IsMoving holds; false for any other id.
  virtual bool CheckStatusCondition(Symbol id) const = 0;

  IScriptAgent* AsAgent() final { return this; }
};

}  // namespace Game::Zamber
