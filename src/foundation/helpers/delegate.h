// A callback that can be compared, so that whoever registered it can name it again to remove it.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

template <class Signature>
class Delegate;

template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  Delegate() = default;

  // Equal to its own copies only.
  template <class F>
  requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>) Delegate(F function)
      : target_(std::make_shared<Function>(std::move(function))) {}

  // Equal to every delegate of the same owner and method, and empty once the owner is gone.
  template <std::derived_from<Tracked> Owner, std::invocable<Owner&, Args...> Method>
  Delegate(Owner& owner, Method method) : target_(std::make_shared<Member<Owner, Method>>(owner, method)) {}

  explicit operator bool() const { return target_ && target_->alive(); }
  // Only for a delegate that is not empty.
  Result operator()(Args... args) const { return target_->Call(args...); }
  bool operator==(const Delegate& other) const {
    return target_ == other.target_ || (target_ && other.target_ && target_->SameAs(*other.target_));
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual Result Call(Args... args) const = 0;
    virtual bool alive() const = 0;
    virtual bool SameAs(const Target& other) const = 0;
  };

  struct Function final : Target {
    explicit Function(std::function<Result(Args...)> function) : function(std::move(function)) {}
    Result Call(Args... args) const override { return function(args...); }
    bool alive() const override { return function != nullptr; }
    bool SameAs(const Target&) const override { return false; }

    std::function<Result(Args...)> function;
  };

  template <class Owner, class Method>
  struct Member final : Target {
    Member(Owner& owner, Method method) : owner(owner), method(method) {}
    Result Call(Args... args) const override { return std::invoke(method, *owner, args...); }
    bool alive() const override { return owner != nullptr; }
    bool SameAs(const Target& other) const override {
      const auto* member = dynamic_cast<const Member*>(&other);
      return member && member->owner == owner && member->method == method;
    }

    Ref<Owner> owner;
    Method method;
  };

  std::shared_ptr<const Target> target_;
};
