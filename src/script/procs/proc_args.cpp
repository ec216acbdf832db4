/*
 * Holds the arguments of one call, binds them to parameter names and evaluates them. Up to
 * kInlineSlots pairs live in raw storage inside the object and a larger number in a vector, and
 * count_ tells which of the two is in use. SetArgs only places the values as written, and EvalArgs
 * then replaces them in their slots. SetAndEvalArgs does both, in one pass where it can.
 * Procedures read the results by name through the getters.
 */
#include "script/procs/proc_args.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "script/procs/proc.h"
#include "script/script_error.h"
#include "script/vm.h"

namespace Game::Zamber {
namespace {

// Item 0 of a call is the procedure itself. An empty list has no such item to skip.
inline std::span<const Value> ArgumentsOf(const List& call) {
  const std::span<const Value> items = call.items();
  return items.empty() ? items : items.subspan(1);
}

// Anything else evaluates to itself.
bool NeedsEvaluation(const Value& value) { return value.If<Symbol>() || value.If<List>(); }

bool IsNamed(const ProcArgs::Pair& pair, std::string_view name) {
  return pair.name && pair.name->AsDottedString() == name;
}

}  // namespace

ProcArgs::ProcArgs(std::initializer_list<Pair> pairs) {
  Reset(pairs.size());
  std::ranges::copy(pairs, Slots().begin());
}

ProcArgs::ProcArgs(const ProcArgs& other) : ErrorContext(other.ErrorContext) { CopySlots(other); }

ProcArgs& ProcArgs::operator=(const ProcArgs& other) {
  // Clear would destroy the pairs that are about to be copied.
  if (this == &other) return *this;
  Clear();
  CopySlots(other);
  ErrorContext = other.ErrorContext;
  return *this;
}

// Expects an object without slots. The inline storage is raw, so pairs are constructed there
// rather than assigned, and the count rises after each one so that it never covers an unbuilt
// pair.
void ProcArgs::CopySlots(const ProcArgs& other) {
  if (other.count_ > kInlineSlots) {
    spilled_ = other.spilled_;
    count_ = other.count_;
    return;
  }
  for (; count_ < other.count_; ++count_) ::new (&inline_.pairs[count_]) Pair(other.inline_.pairs[count_]);
}

// The new count must exceed kInlineSlots, because the count alone tells where the pairs are.
void ProcArgs::Spill(std::size_t count) {
  if (count_ <= kInlineSlots) {
    spilled_.reserve(count);
    for (Pair& pair : Slots()) spilled_.push_back(std::move(pair));
    // Pairs that were moved from still need destroying, and this needs the old count, so it comes
    // before count_ changes.
    std::destroy_n(inline_.pairs, count_);
  }
  spilled_.resize(count);
  count_ = count;
}

void ProcArgs::SetArgs(const IProc& proc, const List& call) {
  const auto& parameters = proc.Parameters();
  if (!parameters) {
    SetArgs(call);
  } else if (parameters->empty()) {
    Reset(0);
  } else {
    SetArgs(*parameters, call);
  }
}

void ProcArgs::SetArgs(const List& call) {
  const auto arguments = ArgumentsOf(call);
  Reset(arguments.size());

  // Once a named argument is seen, later plain ones are dropped, though their slots remain. For 1,
  // x = 2 and 3, the first two slots are filled and the third stays unset.
  bool namedSeen = false;
  const std::span<Pair> slots = Slots();
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    if (const NamedArgument* named = arguments[k].If<NamedArgument>()) {
      slots[k] = {named->name(), named->value()};
      namedSeen = true;
    } else if (!namedSeen) {
      slots[k].value = arguments[k];
    }
  }
}

void ProcArgs::SetArgs(std::span<const Symbol> parameters, const List& call) {
  const auto arguments = ArgumentsOf(call);
  // Every parameter has a slot even when its argument is missing.
  Reset(std::max(parameters.size(), arguments.size()));

  bool namedStored = false;
  // Undeclared names go after the parameters. With parameters a and b, the arguments 1, x = 2 and
  // y = 3 fill slots 0, 2 and 3, and b's slot stays unset.
  std::size_t nextUndeclared = parameters.size();
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const NamedArgument* named = arguments[k].If<NamedArgument>();
    if (!named) {
      if (k < parameters.size() && !namedStored) {
        // The slots are fetched anew each time, since Grow can move the pairs to other storage.
        Pair& pair = Slots()[k];
        pair.name = parameters[k];
        pair.value = arguments[k];
      }
      continue;
    }

    std::size_t slot = std::ranges::find(parameters, named->name()) - parameters.begin();
    if (slot == parameters.size()) {
      // Spawn inputs travel as undeclared names, so each gets a slot however few arguments were written.
      slot = nextUndeclared++;
      Grow(nextUndeclared);
    } else if (slot < k) {
      // A name whose place lies before this argument's is passed over: with parameters a and b,
      // the arguments 1 and a = 2 leave a at 1.
      continue;
    }
    Slots()[slot] = {named->name(), named->value()};
    namedStored = true;
  }
}

// Runs in slot order, which can differ from the written order when arguments are named.
void ProcArgs::EvalArgs(IEnv& env) {
  for (Pair& pair : Slots()) pair.value = VM::EvalItem(pair.value, env);
}

void ProcArgs::SetAndEvalArgs(const IProc& proc, const List& call, IEnv& env) {
  const auto arguments = ArgumentsOf(call);
  const auto& parameters = proc.Parameters();
  const auto isNamed = [](const Value& argument) { return argument.If<NamedArgument>() != nullptr; };
  // Named arguments may land in other slots, so they take the two-step way. So does an empty
  // parameter list, which leaves no slots and therefore evaluates nothing.
  if ((parameters && parameters->empty()) || std::ranges::any_of(arguments, isNamed)) {
    SetArgs(proc, call);
    EvalArgs(env);
    return;
  }

  // Item k goes to slot k, and is evaluated there: in the order that EvalArgs would take, without the copy.
  const std::size_t bound = parameters ? std::min(parameters->size(), arguments.size()) : arguments.size();
  // With three parameters and one argument, one slot is bound and three exist. With one parameter
  // and three arguments it is the same, and the two extra arguments are never evaluated.
  const std::size_t count = parameters ? std::max(parameters->size(), arguments.size()) : arguments.size();
  if (count > kInlineSlots) {
    // All the slots are made up front here, so the span stays valid while they are filled.
    Reset(count);
    const std::span<Pair> slots = Slots();
    for (std::size_t k = 0; k < bound; ++k) {
      if (parameters) slots[k].name = (*parameters)[k];
      slots[k].value = NeedsEvaluation(arguments[k]) ? VM::EvalItem(arguments[k], env) : arguments[k];
    }
    return;
  }

  // Each inline slot is made with its value, which the evaluator returns straight into it. The count grows
  // only once a slot is made, so that an argument that throws leaves nothing half built. The name is set
  // afterwards, in place: an optional made aside and copied in is read back before its bytes have landed.
  Clear();
  for (; count_ < bound; ++count_) {
    const Value& argument = arguments[count_];
    Pair* pair = ::new (&inline_.pairs[count_])
        Pair{std::nullopt, NeedsEvaluation(argument) ? VM::EvalItem(argument, env) : argument};
    if (parameters) pair->name = (*parameters)[count_];
  }
  // Adds the unset slots for parameters without an argument and for arguments without a parameter.
  Grow(count);
}

// The first pair of that name wins. A missing name gives null, so it looks the same as an argument
// that is null. The reference points into the slots and must not outlive a change to them.
const Value& ProcArgs::Find(std::string_view paramName) const {
  const auto pairs = Pairs();
  const auto found = std::ranges::find_if(pairs, [&](const Pair& pair) { return IsNamed(pair, paramName); });
  return found != pairs.end() ? found->value : kNull;
}

template <class T>
std::optional<T> ProcArgs::Get(std::string_view kind, std::string_view paramName,
                               std::optional<T> defaultValue) const {
  // The default also replaces a value that cannot be read as T, not only a missing one.
  const std::optional<T> value = Find(paramName).As<T>();
  return Require(value ? value : defaultValue, kind, paramName);
}

float ProcArgs::GetFloat(std::string_view paramName, std::optional<float> defaultValue) const {
  // Zero is what the caller gets when there is neither a usable value nor a default.
  return Get("float", paramName, defaultValue).value_or(0);
}

int ProcArgs::GetInt(std::string_view paramName, std::optional<int> defaultValue) const {
  return Get("int", paramName, defaultValue).value_or(0);
}

bool ProcArgs::GetBool(std::string_view paramName, std::optional<bool> defaultValue) const {
  return Get("bool", paramName, defaultValue).value_or(false);
}

// Gives none where the number getters fall back to zero, so the caller can tell a missing text
// from an empty one.
std::optional<std::string> ProcArgs::GetString(std::string_view paramName,
                                               std::optional<std::string> defaultValue) const {
  return Get("string", paramName, std::move(defaultValue));
}

Vec2 ProcArgs::GetVector2(std::string_view paramName, std::optional<Vec2> defaultValue) const {
  return Get("Vector2", paramName, defaultValue).value_or(Vec2(0));
}

// Unlike the other getters, this one looks past a slot of the right name and the wrong kind.
Vec3 ProcArgs::GetVector3(std::string_view paramName, std::optional<Vec3> defaultValue) const {
  for (const Pair& pair : Pairs()) {
    if (const Vec3* vector = pair.value.If<Vec3>(); vector && IsNamed(pair, paramName)) return *vector;
  }
  // A missing vector is reported only when there is no default, and the call still goes on with
  // zeros.
  if (!defaultValue) ReportExpected("Vector3", fmt::format("arg '{}'", paramName));
  return defaultValue.value_or(Vec3(0));
}

void ProcArgs::ReportExpected(std::string_view kind, std::string_view paramName) const {
  Error(fmt::format("Expected {} value for {}, received {}", kind, paramName, ToString()));
}

// Logs without throwing, so the procedure that asked for the argument keeps running. The location
// appears only if ErrorContext was set.
void ProcArgs::Error(std::string_view message) const {
  Log::Error("{}\n  <b>Message</b> {}{}", ReportTitle("Invalid Procedure Argument"),
             IndentLines(message, "  "),
             ErrorContext ? fmt::format("\n  <b>Location</b> {}", *ErrorContext) : "");
}

// Lists the values of all slots, unset ones included, without their names.
std::string ProcArgs::ToString() const {
  std::vector<Value> values;
  for (const Pair& pair : Pairs()) values.push_back(pair.value);
  return VM::Stringify(values);
}

}  // namespace Game::Zamber
