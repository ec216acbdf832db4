// The fixture of the language's tests: a root environment, and short ways from text to values and back.
#pragma once

#include <regex>

#include "script/env/root_env.h"
#include "script/parsing/functor_value.h"
#include "script/vm.h"
#include "support/world_test.h"

namespace Game::Zamber {

// A value on one line and without quotes, as in (+ a 1).
inline std::string Show(const Value& value) {
  static const std::regex kLineBreak("\n *");
  return ReplaceAll(std::regex_replace(VM::Stringify(value), kLineBreak, " "), "'", "");
}

// Anything that can be written as an argument.
inline Value ParseValue(std::string_view text) {
  Parsing::Lexer lexer = Parsing::Lexer::ReadText(text);
  Parsing::State state = Parsing::State::Create(lexer);
  return Parsing::FunctorValue::TryParse(state, false).value();
}

// The message of the ScriptError that the call throws.
inline std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const ScriptError& error) {
    return error.what();
  }
  return "nothing was thrown";
}

class ScriptTest : public WorldTest {
 protected:
  bool Load(std::string_view script) {
    WriteDataFile("test.zamber", script);
    return root.LoadZamber("test.zamber");
  }

  std::string Eval(std::string_view text, IEnv& env) { return Show(VM::Eval(ParseValue(text), env)); }
  std::string Eval(std::string_view text) { return Eval(text, root.Tree()); }
  EnvTree* Node(Symbol path) { return root.Tree().FindLocalEnv(path); }

  RootEnv root;
};

}  // namespace Game::Zamber
