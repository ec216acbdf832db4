#include "script/env/object_env.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Game::Zamber {
namespace {

const Symbol kSelf = "Self";
const Symbol kOther = "Other";
const Symbol kBalance = "Balance";

const std::pair<Symbol, IScriptAgent::Part> kParts[] = {
    {"Board", IScriptAgent::Part::Board},
    {"AttackTargeting", IScriptAgent::Part::AttackTargeting},
    {"Timer", IScriptAgent::Part::Timer},
    {"Piercing", IScriptAgent::Part::Piercing},
};

const SymbolFilter kAgentFieldNames = {kSelf,   kOther,    kBalance, "Board", "AttackTargeting",
                                       "Timer", "Piercing"};

}  // namespace

void ObjectEnv::SetInputArgs(const ProcArgs& args) {
  for (const auto& [name, value] : args.Pairs()) {
    if (name) Set(Symbol::FromSegments({"Input", name->AsDottedString()}), value);
  }
}

void ObjectEnv::ClearInputArgs() {
  overrides_.Clear();
  other_ = nullptr;
}

std::optional<ValueReader> ObjectEnv::GetValueReader(std::string_view fieldName) {
  const EnvTree* section = parent_ ? parent_->Item(fieldName) : nullptr;
  if (!section) return std::nullopt;
  return ValueReader(*section, *this);
}

std::string ObjectEnv::Name() const {
  const Symbol type = self_ ? self_->TypeName() : Symbol();
  return type.Get(type.Length() - 1, "null");
}

// Lookups hand their value up by return alone, so that it is made once, where the evaluator wants it: a value
// built aside and then copied is read back before its bytes have landed, which stalls the copy.
std::optional<Value> ObjectEnv::TryLookup(Symbol path) const {
  if (const Value* value = overrides_.Find(path)) return *value;
  // Most paths, procedures among them, name no field of the agent, and are turned away here.
  const FieldPath segments = path.Segments();
  if (!segments.empty() && kAgentFieldNames.MayContain(segments.front())) return TryReadAgentField(path);
  return TryLookupDefinition(path);
}

std::optional<Value> ObjectEnv::TryReadAgentField(Symbol path) const {
  std::optional<Value> found = ReadAgentField(path.Segments());
  if (!found) found = TryLookupDefinition(path);
  return found;
}

std::optional<Value> ObjectEnv::TryLookupDefinition(Symbol path) const {
  return parent_ ? parent_->TryLookup(path) : std::nullopt;
}

std::optional<Value> ObjectEnv::ReadAgentField(FieldPath path) const {
  const Symbol first = path.front();
  IScriptAgent* self = self_;
  if (first == kBalance) {
    if (!self) return std::nullopt;
    // A field is read without taking a share of the bundle, which only the bundle as a value needs.
    const auto& bundle = self->balance();
    if (path.size() == 1) return std::optional<Value>(std::in_place, bundle);
    return bundle ? bundle->ReadField(path.subspan(1)) : std::nullopt;
  }

  const auto* part = std::ranges::find(kParts, first, &std::pair<Symbol, IScriptAgent::Part>::first);
  if (part == std::end(kParts) && first != kSelf && first != kOther) return std::nullopt;
  if (!self) return std::nullopt;
  if (first == kSelf) return ReadObject(self, path.subspan(1));
  if (first == kOther) return ReadObject(Other(), path.subspan(1));
  return ReadObject(self->GetPart(part->second), path.subspan(1));
}

std::optional<Value> ObjectEnv::ReadObject(LiveObject* object, FieldPath rest) {
  if (rest.empty()) return std::optional<Value>(std::in_place, object);
  // The object as a value would read it: through a handle, so that one already destroyed names nothing.
  const Ref<LiveObject> live = object;
  return live ? live->ReadField(rest) : std::nullopt;
}

void ObjectEnv::Clone(Symbol, const Value&) { Log::Error("Not implemented"); }

bool ObjectEnv::TrySetOther(IScriptAgent* other) {
  other_ = other;
  return true;
}

}  // namespace Game::Zamber
