// Anything a script can call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/host_object.h"
#include "script/procs/proc_args.h"

namespace Game::Zamber {

class IProc : public HostObject {
 public:
  // The names that plain arguments bind to, in order. None takes the arguments as they are written; an empty
  // list drops them all.
  const std::optional<std::vector<Symbol>>& Parameters() const { return parameters_; }

  // The arguments are bound and evaluated.
  virtual Value Invoke(const ProcArgs& args) = 0;

  std::string ToString() const override { return "<procedure>"; }
  IProc* AsProc() final { return this; }

 protected:
  IProc() = default;
  explicit IProc(std::vector<Symbol> parameters) : parameters_(std::move(parameters)) {}

 private:
  std::optional<std::vector<Symbol>> parameters_;
};

}  // namespace Game::Zamber
