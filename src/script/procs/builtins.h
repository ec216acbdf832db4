// The procedures that every script has: arithmetic, comparisons, logic and Print.
#pragma once

#include <functional>

#include "script/procs/proc.h"

namespace Game::Zamber {

// Binds two operands, as Arg1 and Arg2.
class BinaryOperator : public IProc {
 protected:
  BinaryOperator() : IProc({"Arg1", "Arg2"}) {}

  // Null is 0, a truth value 1 or 0, and a text is read as a number. Anything else throws ScriptError.
  static float ToFloat(const Value& operand);
};

// A number with anything that converts to one, or two vectors of a size. Null for any other first operand.
template <class Operation>
class Sum final : public BinaryOperator {
 public:
  Value Invoke(const ProcArgs& args) override;
};

// A number or a vector, in either place, with a number. So 2 / v is v / 2.
template <class Operation>
class Product final : public BinaryOperator {
 public:
  Value Invoke(const ProcArgs& args) override;
};

template <class Compare>
class Comparison final : public BinaryOperator {
 public:
  Value Invoke(const ProcArgs& args) override { return Compare()(ToFloat(args[0]), ToFloat(args[1])); }
};

using Add = Sum<std::plus<>>;
using Sub = Sum<std::minus<>>;
using Mul = Product<std::multiplies<>>;
using Div = Product<std::divides<>>;
using LessThan = Comparison<std::less<>>;
using GreaterThan = Comparison<std::greater<>>;
using LessThanOrEqual = Comparison<std::less_equal<>>;
using GreaterThanOrEqual = Comparison<std::greater_equal<>>;

class Equal final : public BinaryOperator {
 public:
  Value Invoke(const ProcArgs& args) override;
};

class And final : public IProc {
 public:
  Value Invoke(const ProcArgs& args) override;
};

class Or final : public IProc {
 public:
  Value Invoke(const ProcArgs& args) override;
};

class Not final : public IProc {
 public:
  Value Invoke(const ProcArgs& args) override;
};

class Print final : public IProc {
 public:
  Value Invoke(const ProcArgs& args) override;
};

}  // namespace Game::Zamber
