/*
 * Computes the results of the basic procedures from arguments that are already evaluated. In
 * arithmetic the kinds of the operands choose the operation, and ToFloat or Expect then converts
 * or checks the other operand. An operand that cannot be used throws ScriptError, while a first
 * operand that Sum has no case for gives null.
 */
#include "script/procs/builtins.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/text/parsing.h"
#include "foundation/text/strings.h"
#include "script/script_error.h"
#include "script/vm.h"

namespace Game::Zamber {
namespace {

[[noreturn]] void ThrowWrongOperand(const Value& operand, std::string_view kind) {
  throw ScriptError(fmt::format("Cannot use {} as a {}", VM::Stringify(operand), kind));
}

template <class T>
const T& Expect(const Value& operand, std::string_view kind) {
  if (const T* held = operand.If<T>()) return *held;
  ThrowWrongOperand(operand, kind);
}

}  // namespace

// A text that is no number and a value of an unfit kind, such as a vector, end in the same error.
float BinaryOperator::ToFloat(const Value& operand) {
  if (const auto number = operand.As<float>()) return *number;
  if (const bool* truth = operand.If<bool>()) return *truth ? 1 : 0;
  if (operand.IsNull()) return 0;
  if (const auto number = TryParseFloat(Expect<std::string>(operand, "float"))) return *number;
  ThrowWrongOperand(operand, "float");
}

template <class Operation>
Value Sum<Operation>::Invoke(const ProcArgs& args) {
  const Operation apply;
  // Only the second operand is converted: 1 + true is 2, but true + 1 gives null.
  if (const float* number = args[0].If<float>()) return apply(*number, ToFloat(args[1]));
  if (const Vec2* vector = args[0].If<Vec2>()) return apply(*vector, Expect<Vec2>(args[1], "Vector2"));
  if (const Vec3* vector = args[0].If<Vec3>()) return apply(*vector, Expect<Vec3>(args[1], "Vector3"));
  return {};
}

template <class Operation>
Value Product<Operation>::Invoke(const ProcArgs& args) {
  // A number in second place is the factor, so 3 / 2 scales 3 by 2. Otherwise the first operand
  // must be the factor, which makes 2 * v scale v, and two vectors throw.
  const bool factorIsSecond = args[1].If<float>();
  const Value& value = args[factorIsSecond ? 0 : 1];
  const Value& factor = args[factorIsSecond ? 1 : 0];

  // The factor is checked only when there is something to scale.
  const auto scale = [&](auto scaled) { return Operation()(scaled, Expect<float>(factor, "float")); };
  if (const float* number = value.If<float>()) return scale(*number);
  if (const Vec2* vector = value.If<Vec2>()) return scale(*vector);
  if (const Vec3* vector = value.If<Vec3>()) return scale(*vector);
  return {};
}

// The bodies are defined in this file, so each operation used elsewhere needs its line here to
// link.
template class Sum<std::plus<>>;
template class Sum<std::minus<>>;
template class Product<std::multiplies<>>;
template class Product<std::divides<>>;

Value Equal::Invoke(const ProcArgs& args) { return args[0] == args[1]; }

// The arguments are evaluated beforehand, so stopping early skips no side effects. Without
// arguments the result is true, and for Or it is false.
Value And::Invoke(const ProcArgs& args) {
  return std::ranges::all_of(args.Pairs(), VM::TruthValue, &ProcArgs::Pair::value);
}

Value Or::Invoke(const ProcArgs& args) {
  return std::ranges::any_of(args.Pairs(), VM::TruthValue, &ProcArgs::Pair::value);
}

Value Not::Invoke(const ProcArgs& args) { return !VM::TruthValue(args[0]); }

Value Print::Invoke(const ProcArgs& args) {
  std::vector<std::string> texts;
  for (const ProcArgs::Pair& pair : args.Pairs()) texts.push_back(VM::Stringify(pair.value));
  Log::Info(Join(texts, " "));
  return {};
}

}  // namespace Game::Zamber
