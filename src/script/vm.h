// The evaluator: gives a script value its meaning in an environment.
#pragma once

#include <span>
#include <string>

#include "script/env/env.h"
#include "script/value.h"

namespace Game::Zamber::VM {

// A symbol is looked up, a list that begins with a symbol is a special form or a call, and anything else is
// its own value. Throws ScriptError for a malformed form and for operands that an operator cannot take.
Value Eval(const Value& expr, IEnv& env);
// As Eval, for an item of a list that outlives the evaluation, however the evaluation assigns: an item of a
// form being evaluated, or a value that the caller owns. Eval takes a share of each form for that.
Value EvalItem(const Value& item, IEnv& env);

// Runs (when ID COND ALL FIRST MAIN) for the environment's agent, giving the value of MAIN or None. The list
// must outlive the run, as for EvalItem.
Value EvalWhen(const List& list, IEnv& env);

// Only true and numbers other than 0 are true.
bool TruthValue(const Value& value);

// Throws ScriptError unless the value is a symbol.
Symbol IntoSymbol(const Value& expr);

// The empty result of the language.
inline Value None() { return List(); }

// The text form that error reports and Print show.
std::string Stringify(const Value& value);
std::string Stringify(std::span<const Value> items);

}  // namespace Game::Zamber::VM
