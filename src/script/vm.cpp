#include "script/vm.h"

#include "engine/core/log.h"
#include "foundation/text/formatting.h"
#include "script/keywords.h"
#include "script/procs/proc.h"
#include "script/script_agent.h"
#include "script/script_error.h"

namespace Game::Zamber::VM {
namespace {

const Symbol kSelf = "Self";

// What follows the head of a special form, of which there must be at least `count`.
std::span<const Value> Operands(const List& form, std::size_t count) {
  const std::span<const Value> items = form.items();
  if (items.size() <= count) throw ScriptError("Too few operands in " + Stringify(form));
  return items.subspan(1);
}

Value EvalCall(Symbol head, const List& form, IEnv& env) {
  // Kept where the lookup made it: moving it out would copy a value whose bytes have only just been written.
  const std::optional<Value> callee = env.TryLookup(head);
  HostObject* object = callee ? callee->object() : nullptr;
  IProc* proc = object ? object->AsProc() : nullptr;
  if (!proc) {
    Log::Warning("Procedure '{}' was not found", head.Get(0, ""));
    return form;
  }

  ProcArgs args;
  args.SetAndEvalArgs(*proc, form, env);
  args.ErrorContext = head;
  return proc->Invoke(args);
}

// Kept apart from Eval, whose other cases are cheap and should not pay for the frame that this one needs.
[[gnu::noinline]] Value EvalForm(Symbol head, const List& form, IEnv& env) {
  // The parser bounds what is written, but a procedure can evaluate more: an agent may spawn its own kind as
  // it is set up. The count is the call stack's, and back at 0 whenever nothing is being evaluated.
  static thread_local int depth = 0;
  const NestingLevel level(depth);
  if (depth > 2 * kMaxNesting) throw ScriptError("Evaluation is nested too deeply");

  const Symbol word = head.Head();
  if (!Keyword::IsSpecialForm(word)) return EvalCall(head, form, env);
  if (word == Keyword::kWhen) return EvalWhen(form, env);
  if (word == Keyword::kDefer || word == Keyword::kWait) return Operands(form, 1)[0];
  if (word == Keyword::kRoutine) {
    const auto steps = Operands(form, 0);
    if (steps.empty()) return None();
    for (const Value& step : steps.first(steps.size() - 1)) EvalItem(step, env);
    return EvalItem(steps.back(), env);
  }
  if (word == Keyword::kIf) {
    const auto operands = Operands(form, 3);
    return EvalItem(TruthValue(EvalItem(operands[0], env)) ? operands[1] : operands[2], env);
  }
  // What is left is assign or clone.
  const auto operands = Operands(form, 2);
  const Symbol path = IntoSymbol(operands[0]);
  Value value = EvalItem(operands[1], env);
  word == Keyword::kAssign ? env.Assign(path, std::move(value)) : env.Clone(path, value);
  return None();
}

inline const Symbol* HeadOf(const Value& expr) {
  const List* list = expr.If<List>();
  return list && !list->items().empty() ? list->items().front().If<Symbol>() : nullptr;
}

}  // namespace

Value Eval(const Value& expr, IEnv& env) {
  if (const Symbol* path = expr.If<Symbol>()) return env.Lookup(*path);
  if (const Symbol* head = HeadOf(expr)) {
    // The form may be evaluated from the very field that one of its steps assigns over, so it is kept alive
    // here, and with it every form inside it.
    const List kept = *expr.If<List>();
    return EvalForm(*head, kept, env);
  }
  return expr;
}

Value EvalItem(const Value& item, IEnv& env) {
  if (const Symbol* path = item.If<Symbol>()) return env.Lookup(*path);
  if (const Symbol* head = HeadOf(item)) return EvalForm(*head, *item.If<List>(), env);
  return item;
}

Value EvalWhen(const List& list, IEnv& env) {
  const auto operands = Operands(list, 5);
  const Symbol id = IntoSymbol(operands[0]);
  const Value &condition = operands[1], &all = operands[2], &first = operands[3], &main = operands[4];

  const std::optional<Value> selfValue = env.TryLookup(kSelf);
  HostObject* found = selfValue ? selfValue->object() : nullptr;
  IScriptAgent* self = found ? found->AsAgent() : nullptr;
  if (!self) return None();

  // Despite their names, `all Other` runs once and `first Other` for every agent; scripts rely on it.
  bool anyPassed = false;
  for (const Ref<IScriptAgent>& other : self->GetOthers(id)) {
    if (!env.TrySetOther(other) || !TruthValue(EvalItem(condition, env))) continue;
    if (!std::exchange(anyPassed, true)) EvalItem(all, env);
    EvalItem(first, env);
  }

  if (!anyPassed && !self->CheckStatusCondition(id)) return None();
  env.TrySetOther(self);
  return TruthValue(EvalItem(condition, env)) ? EvalItem(main, env) : None();
}

bool TruthValue(const Value& value) {
  if (const bool* truth = value.If<bool>()) return *truth;
  return value.As<float>().value_or(0) != 0;
}

Symbol IntoSymbol(const Value& expr) {
  if (const Symbol* symbol = expr.If<Symbol>()) return *symbol;
  throw ScriptError("Expected symbol");
}

std::string Stringify(const Value& value) {
  if (const auto* text = value.If<std::string>()) return *text;
  if (const auto* symbol = value.If<Symbol>()) return symbol->ToString();
  if (const auto* truth = value.If<bool>()) return ToText(*truth);
  if (const auto* number = value.If<int>()) return ToText(*number);
  if (const auto* number = value.If<float>()) return ToText(*number);
  if (const auto* v = value.If<Vec2>()) return fmt::format("({:.2f}, {:.2f})", v->x, v->y);
  if (const auto* v = value.If<Vec3>()) return fmt::format("({:.2f}, {:.2f}, {:.2f})", v->x, v->y, v->z);
  if (const auto* list = value.If<List>()) return Stringify(list->items());
  if (const auto* named = value.If<NamedArgument>()) {
    return named->name().AsDottedString() + ": " + Stringify(named->value());
  }
  return value.object() ? value.object()->ToString() : "null";
}

std::string Stringify(std::span<const Value> items) {
  std::string text = "(";
  for (const Value& item : items) {
    const std::string itemText = Stringify(item);
    if (&item == &items.front()) {
      text += itemText;
    } else {
      text += itemText.starts_with('(') ? IndentLines("\n" + itemText, "  ") : " " + itemText;
    }
  }
  return text + ")";
}

}  // namespace Game::Zamber::VM
