// An object that a script builds with a call and hands to a component: a target point or a steering rule.
#pragma once

#include "script/procs/proc_args.h"

namespace Game::Objects {

class Agent;

class IBehaviour : public Zamber::HostObject {
 public:
  virtual void Setup(const Zamber::ProcArgs& /*args*/) {}
  virtual void Reset() {}
};

}  // namespace Game::Objects
