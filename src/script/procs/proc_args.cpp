#include "script/procs/proc_args.h"

#include <algorithm>

#include "engine/core/log.h"
#include "script/procs/proc.h"
#include "script/script_error.h"
#include "script/vm.h"

namespace Game::Zamber {
namespace {

std::span<const Value> ArgumentsOf(const List& call) {
  return call.items().subspan(call.items().empty() ? 0 : 1);
}

bool IsNamed(const ProcArgs::Pair& pair, std::string_view name) {
  return pair.name && pair.name->AsDottedString() == name;
}

}  // namespace

void ProcArgs::SetArgs(const IProc& proc, const List& call) {
  const auto& parameters = proc.Parameters();
  if (!parameters) {
    SetArgs(call);
  } else if (parameters->empty()) {
    pairs_.clear();
  } else {
    SetArgs(*parameters, call);
  }
}

void ProcArgs::SetArgs(const List& call) {
  const auto arguments = ArgumentsOf(call);
  pairs_.clear();
  pairs_.reserve(arguments.size());

  bool namedSeen = false;
  for (const Value& argument : arguments) {
    if (const NamedArgument* named = argument.If<NamedArgument>()) {
      pairs_.push_back({named->name(), named->value()});
      namedSeen = true;
    } else {
      pairs_.push_back({std::nullopt, namedSeen ? Value() : argument});
    }
  }
}

void ProcArgs::SetArgs(std::span<const Symbol> parameters, const List& call) {
  const auto arguments = ArgumentsOf(call);
  pairs_ = std::vector<Pair>(std::max(parameters.size(), arguments.size()));

  bool namedStored = false;
  std::size_t nextUndeclared = parameters.size();
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const NamedArgument* named = arguments[k].If<NamedArgument>();
    if (!named) {
      if (k < parameters.size() && !namedStored) pairs_[k] = {parameters[k], arguments[k]};
      continue;
    }

    std::size_t slot = std::ranges::find(parameters, named->name()) - parameters.begin();
    if (slot == parameters.size()) {
      // Spawn inputs travel as undeclared names, so each gets a slot however few arguments were written.
      slot = nextUndeclared++;
      pairs_.resize(std::max(pairs_.size(), nextUndeclared));
    } else if (slot < k) {
      continue;
    }
    pairs_[slot] = {named->name(), named->value()};
    namedStored = true;
  }
}

void ProcArgs::EvalArgs(IEnv& env) {
  for (Pair& pair : pairs_) pair.value = VM::Eval(pair.value, env);
}

const Value& ProcArgs::Find(std::string_view paramName) const {
  const auto found = std::ranges::find_if(pairs_, [&](const Pair& pair) { return IsNamed(pair, paramName); });
  return found != pairs_.end() ? found->value : kNull;
}

template <class T>
std::optional<T> ProcArgs::Get(std::string_view kind, std::string_view paramName,
                               std::optional<T> defaultValue) const {
  const std::optional<T> value = Find(paramName).As<T>();
  return Require(value ? value : defaultValue, kind, paramName);
}

float ProcArgs::GetFloat(std::string_view paramName, std::optional<float> defaultValue) const {
  return Get("float", paramName, defaultValue).value_or(0);
}

int ProcArgs::GetInt(std::string_view paramName, std::optional<int> defaultValue) const {
  return Get("int", paramName, defaultValue).value_or(0);
}

bool ProcArgs::GetBool(std::string_view paramName, std::optional<bool> defaultValue) const {
  return Get("bool", paramName, defaultValue).value_or(false);
}

std::optional<std::string> ProcArgs::GetString(std::string_view paramName,
                                               std::optional<std::string> defaultValue) const {
  return Get("string", paramName, std::move(defaultValue));
}

Vec2 ProcArgs::GetVector2(std::string_view paramName, std::optional<Vec2> defaultValue) const {
  return Get("Vector2", paramName, defaultValue).value_or(Vec2(0));
}

// Unlike the other getters, this one looks past a slot of the right name and the wrong kind.
Vec3 ProcArgs::GetVector3(std::string_view paramName, std::optional<Vec3> defaultValue) const {
  for (const Pair& pair : pairs_) {
    if (const Vec3* vector = pair.value.If<Vec3>(); vector && IsNamed(pair, paramName)) return *vector;
  }
  if (!defaultValue) ReportExpected("Vector3", fmt::format("arg '{}'", paramName));
  return defaultValue.value_or(Vec3(0));
}

void ProcArgs::ReportExpected(std::string_view kind, std::string_view paramName) const {
  Error(fmt::format("Expected {} value for {}, received {}", kind, paramName, ToString()));
}

void ProcArgs::Error(std::string_view message) const {
  Log::Error("{}\n  <b>Message</b> {}{}", ReportTitle("Invalid Procedure Argument"),
             IndentLines(message, "  "),
             ErrorContext ? fmt::format("\n  <b>Location</b> {}", *ErrorContext) : "");
}

std::string ProcArgs::ToString() const {
  std::vector<Value> values;
  for (const Pair& pair : pairs_) values.push_back(pair.value);
  return VM::Stringify(values);
}

}  // namespace Game::Zamber
