// Where the evaluator resolves paths and stores assignments.
#pragma once

#include <optional>
#include <string>

#include "script/value.h"

namespace Game::Zamber {

class RootEnv;

class IEnv {
 public:
  virtual ~IEnv() = default;

  virtual RootEnv* Root() const = 0;
  virtual IEnv* Parent() const = 0;
  virtual std::string Name() const = 0;
  // The dotted path from the root of the definition tree.
  virtual std::string GetFullName(bool skipRoot) const = 0;

  // None when the path names nothing, which differs from naming something null.
  virtual std::optional<Value> TryLookup(Symbol path) const = 0;
  // The empty list when the path names nothing.
  Value Lookup(Symbol path) const {
    std::optional<Value> found = TryLookup(path);
    return found ? std::move(*found) : List();
  }

  virtual void Assign(Symbol path, Value value) = 0;
  // Makes `target` a copy of the definition whose absolute path is `envRef`.
  virtual void Clone(Symbol target, const Value& envRef) = 0;
  // Sets the agent that the path Other names.
  virtual bool TrySetOther(IScriptAgent* other) = 0;
};

}  // namespace Game::Zamber
