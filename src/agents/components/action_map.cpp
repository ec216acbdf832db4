/*
 * Polls a list of script expressions against the board's clock. An expression that gives a float
 * is reported to the listeners by name before the next one is evaluated. Init builds the list
 * anew, so every deadline starts at 0.
 */
#include "agents/components/action_map.h"

#include <algorithm>
#include <limits>

#include "agents/board/board.h"
#include "script/vm.h"

namespace Game::Objects {

bool Action::Call(float elapsed, Zamber::ObjectEnv& env) {
  if (elapsed < Deadline) return false;

  const Zamber::Value result = Zamber::VM::Eval(Expression, env);
  const float* wait = result.If<float>();
  // Any other result leaves no wait, so the expression is evaluated again at the next update.
  WaitDuration = wait ? *wait : 0;
  // Counted from now, not from the old deadline: an action due at 2.0 but called at 2.3 with a
  // wait of 1 is next due at 3.3.
  Deadline = elapsed + WaitDuration;
  return wait != nullptr;
}

void ActionMap::Init(const Zamber::ValueReader& reader) {
  eventToActionMap_.clear();
  for (auto& [name, expression] : reader.GetRawKeyValuePairs()) {
    eventToActionMap_.push_back({std::move(name), std::move(expression)});
  }
}

void ActionMap::Update(const AgentActionListener& listeners) {
  const float elapsed = Parent.Board->ElapsedSeconds;
  for (Action& action : eventToActionMap_) {
    // An earlier action has despawned the agent.
    if (!Enabled()) return;
    if (action.Call(elapsed, Parent.Env)) listeners.Raise(action.Name);
  }
}

const Action* ActionMap::FindAction(std::string_view name) const {
  const auto found = std::ranges::find(eventToActionMap_, name, &Action::Name);
  return found != eventToActionMap_.end() ? &*found : nullptr;
}

float ActionMap::GetTimeToNextActionEval(std::string_view name) const {
  const Action* action = FindAction(name);
  if (!action) return std::numeric_limits<float>::max();
  return std::max(0.0f, action->Deadline - Parent.Board->ElapsedSeconds);
}

}  // namespace Game::Objects
