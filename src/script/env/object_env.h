// The environment of one live agent: its own values, on top of its type's definition.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/env/env_tree.h"
#include "script/env/value_reader.h"
#include "script/procs/proc_args.h"
#include "script/script_agent.h"

namespace Game::Zamber {

// Nothing evaluated here changes the shared definitions: assignments become overrides of this agent alone.
class ObjectEnv final : public IEnv {
 public:
  // `parent` is none for a type that no script defines.
  ObjectEnv(EnvTree* parent, IScriptAgent* self) : parent_(parent), self_(self) {}

  IScriptAgent* Self() const { return self_; }
  IScriptAgent* Other() const { return other_; }

  // Makes every named argument readable as <name>, which is the path Input.name.
  void SetInputArgs(const ProcArgs& args);
  // Drops every input, every assignment and Other, so that an agent's next life starts clean.
  void ClearInputArgs();
  void Set(Symbol path, Value value) { overrides_.Set(path, std::move(value)); }
  void Remove(Symbol path) { overrides_.Erase(path); }

  // A reader of that section of the definition which evaluates here; none when there is no such section.
  std::optional<ValueReader> GetValueReader(std::string_view fieldName);

  RootEnv* Root() const override { return parent_ ? parent_->Root() : nullptr; }
  IEnv* Parent() const override { return parent_; }
  std::string Name() const override;
  std::string GetFullName(bool skipRoot) const override {
    return parent_ ? parent_->GetFullName(skipRoot) : "";
  }
  // Overrides come first, then the agent's own fields, then the definition.
  std::optional<Value> TryLookup(Symbol path) const override;
  void Assign(Symbol path, Value value) override { Set(path, std::move(value)); }
  void Clone(Symbol target, const Value& envRef) override;
  bool TrySetOther(IScriptAgent* other) override;

 private:
  std::optional<Value> TryReadAgentField(Symbol path) const;
  std::optional<Value> TryLookupDefinition(Symbol path) const;
  // None for a path that begins with none of the agent's own fields; the path has at least one segment.
  std::optional<Value> ReadAgentField(FieldPath path) const;
  // The object's field at that path below it, or the object itself for an empty path.
  static std::optional<Value> ReadObject(LiveObject* object, FieldPath rest);

  EnvTree* parent_;
  Ref<IScriptAgent> self_;
  Ref<IScriptAgent> other_;
  OrderedMap<Symbol, Value> overrides_;
};

}  // namespace Game::Zamber
