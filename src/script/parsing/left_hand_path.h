// The scopes that are open at some point of a script, which together begin the path of the next field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/parsing/state.h"
#include "script/symbol.h"

namespace Game::Zamber::Parsing::Parser {

class LeftHandPath {
 public:
  // The component sections. What stands before one of them in a field's path names the agent.
  static constexpr std::string_view PossibleAgentFields[] = {"Actions",         "Body",  "Health",  "Move",
                                                             "AttackTargeting", "Timer", "Piercing"};

  void Push(Symbol path) { lvaluePaths_.push_back(path); }
  // False when no scope is open.
  bool Pop();
  int SegmentCount() const { return static_cast<int>(GetAsArray().size()); }

  // The segments of the open scopes, followed by those of `leftmost`.
  std::vector<std::string> GetAsArray(Symbol leftmost = {}) const;
  std::string GetAsString(Symbol leftmost = {}) const { return Join(GetAsArray(leftmost), "."); }

  // The segments before the last section name, of which there must be two or more.
  static std::optional<Symbol> GetAgentPath(Symbol path);
  // That of the last field that named an agent.
  std::optional<Symbol> GetCurrentAgentPath() const { return currentAgentPath_; }

  // Opens and closes scopes up to the next field, and gives its full path; none at the end of the script.
  std::optional<Symbol> TryFindNextField(State& state);

 private:
  std::vector<Symbol> lvaluePaths_;
  std::optional<Symbol> currentAgentPath_;
};

}  // namespace Game::Zamber::Parsing::Parser
