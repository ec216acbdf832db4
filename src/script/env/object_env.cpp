#include "script/env/object_env.h"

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
  if (std::optional<Value> field = ReadAgentField(path.Segments())) return field;
  return parent_ ? parent_->TryLookup(path) : std::nullopt;
}

std::optional<Value> ObjectEnv::ReadAgentField(FieldPath path) const {
  IScriptAgent* self = self_;
  if (!self || path.empty()) return std::nullopt;

  const Symbol first = path.front();
  const FieldPath rest = path.subspan(1);
  if (first == kBalance) return Value(self->balance()).Read(rest);
  if (first == kSelf) return Value(self).Read(rest);
  if (first == kOther) return Value(Other()).Read(rest);
  for (const auto& [name, part] : kParts) {
    if (first == name) return Value(self->GetPart(part)).Read(rest);
  }
  return std::nullopt;
}

void ObjectEnv::Clone(Symbol, const Value&) { Log::Error("Not implemented"); }

bool ObjectEnv::TrySetOther(IScriptAgent* other) {
  other_ = other;
  return true;
}

}  // namespace Game::Zamber
