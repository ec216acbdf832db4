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

std::optional<Value> ObjectEnv::TryLookup(Symbol path) const {
  if (const Value* value = overrides_.Find(path)) return *value;
  // Most paths, procedures among them, name no field of the agent, and are turned away here.
  const FieldPath segments = path.Segments();
  if (!segments.empty() && kAgentFieldNames.MayContain(segments.front())) {
    if (std::optional<Value> field = ReadAgentField(segments)) return field;
  }
  return parent_ ? parent_->TryLookup(path) : std::nullopt;
}

std::optional<Value> ObjectEnv::ReadAgentField(FieldPath path) const {
  if (path.empty()) return std::nullopt;
  const Symbol first = path.front();
  const auto* part = std::ranges::find(kParts, first, &std::pair<Symbol, IScriptAgent::Part>::first);
  if (part == std::end(kParts) && first != kBalance && first != kSelf && first != kOther) return std::nullopt;
  IScriptAgent* self = self_;
  if (!self) return std::nullopt;

  const FieldPath rest = path.subspan(1);
  if (first == kBalance) {
    // A field is read without taking a share of the bundle, which only the bundle as a value needs.
    const auto& bundle = self->balance();
    if (rest.empty()) return Value(bundle);
    return bundle ? bundle->ReadField(rest) : std::nullopt;
  }
  if (first == kSelf) return Value(self).Read(rest);
  if (first == kOther) return Value(Other()).Read(rest);
  return Value(self->GetPart(part->second)).Read(rest);
}

void ObjectEnv::Clone(Symbol, const Value&) { Log::Error("Not implemented"); }

bool ObjectEnv::TrySetOther(IScriptAgent* other) {
  other_ = other;
  return true;
}

}  // namespace Game::Zamber
