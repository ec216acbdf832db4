// What an attack does to an agent: at once, or as a status that stays on it for a while.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "script/procs/proc_args.h"

namespace Game {

class Board;

namespace Objects {

class Agent;

class IEffect : public Zamber::HostObject {
 public:
  virtual void Setup(const Zamber::ProcArgs& args, Board& board) = 0;
  virtual void Apply(Agent& target) = 0;

  std::string ToString() const override { return "Effect"; }
};

// It keeps its own timers, so each agent needs a clone of its own.
class IStatusEffect : public IEffect {
 public:
  virtual void Tick(Agent& target, float delta) = 0;
  // Once, as it leaves the agent: completed, or cut short by the end of the agent's life.
  virtual void Remove(Agent& target) = 0;
  virtual bool IsCompleted() const = 0;
  // The visual in the debuff bucket that shows it; empty for none.
  virtual std::string_view vfxIdentifier() const = 0;
  virtual std::shared_ptr<IStatusEffect> Clone() const = 0;
};

}  // namespace Objects
}  // namespace Game
