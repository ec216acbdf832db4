// Runs an agent's scripted actions, each on a timer of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "agents/components/component.h"
#include "engine/core/event.h"
#include "script/env/object_env.h"

namespace Game::Objects {

using AgentActionListener = Engine::Event<const std::string&>;

struct Action {
  // Evaluates the expression unless the deadline is still ahead. The action has run when that gives a float:
  // the seconds until it is due again.
  bool Call(float elapsed, Zamber::ObjectEnv& env);

  std::string Name;
  Zamber::Value Expression;
  float WaitDuration = 0;
  float Deadline = 0;  // on the board's clock
};

class ActionMap final : public Component {
 public:
  explicit ActionMap(Agent& parent) : Component(parent, ComponentType::Actions) {}

  // Calls the actions in the order they were written, and tells the listeners of those that ran.
  void Update(const AgentActionListener& listeners);

  const Action* FindAction(std::string_view name) const;
  // 0 when the action is due, and the largest float when there is none of that name.
  float GetTimeToNextActionEval(std::string_view name) const;

 protected:
  void Init(const Zamber::ValueReader& reader) override;

 private:
  std::vector<Action> eventToActionMap_;
};

}  // namespace Game::Objects
