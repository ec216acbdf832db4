// What scripts see of the program around them: procedures, balance bundles, agents and their parts.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/ref.h"
#include "script/symbol.h"

namespace Game::Zamber {

class IProc;
class IScriptAgent;
class Value;

// The segments of a path that are still to be walked.
using FieldPath = std::span<const Symbol>;

// A host object that is not a LiveObject is shared by the values that hold it.
class HostObject {
 public:
  virtual ~HostObject() = default;

  virtual std::string ToString() const = 0;
  // The value that a path of at least one segment names below this object; none when it names nothing.
  virtual std::optional<Value> ReadField(FieldPath path) const;

  // The evaluator asks these of every call and clause, and a dynamic_cast would be most of their cost.
  virtual IProc* AsProc() { return nullptr; }
  virtual IScriptAgent* AsAgent() { return nullptr; }
};

// A host object with an owner of its own. Values hold it weakly, and read as null once it is gone.
class LiveObject : public HostObject, public Tracked {};

}  // namespace Game::Zamber
