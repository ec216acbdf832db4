// The least agent that a script can run in: one status flag, one event, a timer and a balance bundle.
#pragma once

#include "script/env/object_env.h"

namespace Game::Zamber {

class StubAgent final : public IScriptAgent {
 public:
  // env is the first member, so it receives `this` before name_, status and the others exist; its
  // constructor must not read from the agent. The definition may be null for agents that run no
  // script.
  explicit StubAgent(EnvTree* definition, std::string name = "Stub")
      : env(definition, this), name_(std::move(name)) {}

  Symbol TypeName() const override { return "Enemy." + name_; }
  const std::shared_ptr<Balance::IBalanceBundle>& balance() const override { return bundle; }
  LiveObject* GetPart(Part part) override { return part == Part::Timer ? &timer_ : nullptr; }
  std::string ToString() const override { return name_; }

  std::vector<Ref<IScriptAgent>> GetOthers(Symbol id) const override {
    return id == collision_ ? touched : std::vector<Ref<IScriptAgent>>();
  }
  // Compares the whole symbol, so a test makes the flag fail by setting status to
  // `Status.Not.IsAlive`.
  bool CheckStatusCondition(Symbol id) const override { return id == status; }
  // Needs a path of at least one segment. What follows `Name` is read from the string value.
  std::optional<Value> ReadField(FieldPath path) const override {
    return path.front() == "Name" ? Value(name_).Read(path.subspan(1)) : std::nullopt;
  }

  ObjectEnv env;
  std::shared_ptr<Balance::IBalanceBundle> bundle;
  std::vector<Ref<IScriptAgent>> touched;
  Symbol status = "Status.IsAlive";

 private:
  struct RunningTimer final : LiveObject {
    std::string ToString() const override { return "Timer"; }
    // Whatever the field, the answer is a present value of false, not nullopt.
    std::optional<Value> ReadField(FieldPath) const override { return false; }
  };

  const Symbol collision_ = "Event.Collision";
  std::string name_;
  RunningTimer timer_;
};

}  // namespace Game::Zamber
