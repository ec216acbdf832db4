// Waits, without blocking, until a condition holds or a value is there, and then calls back.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/world.h"

enum class CbCode { TIMEOUT, DONE };

// The check is polled on game time and the callback comes at the end of a frame. Only the time that is left
// decides the code: a condition that first holds at the last poll still reports TIMEOUT. The time limit
// always applies, whatever `allowTimeOut` says. Deactivating the object ends every wait without a callback.
class ManagedCallbacks final : public Component {
 public:
  static constexpr float interval = 0.1f;

  // The one created last; null when there is none.
  static ManagedCallbacks* Callbacks() { return InstanceOf<ManagedCallbacks>(); }

  void WaitUntil(std::function<bool()> check, std::function<void(CbCode)> callback, float timeLimit,
                 bool allowTimeOut = true) {
    StartRoutine(InternalWaitUntil(std::move(check), std::move(callback), timeLimit, allowTimeOut));
  }

  // T can be none, as a Ref, an Asset or an optional can. The callback gets the last value of the check.
  template <class T>
  void WaitUntil(std::function<T()> check, std::function<void(CbCode, T)> callback, float timeLimit,
                 bool allowTimeOut = true) {
    StartRoutine(InternalWaitUntilNotNull(std::move(check), std::move(callback), timeLimit, allowTimeOut));
  }

  static Routine InternalWaitUntil(std::function<bool()> check, std::function<void(CbCode)> callback,
                                   float maxTime, bool allowTimeOut) {
    const auto withoutValue = [callback = std::move(callback)](CbCode code, bool) { callback(code); };
    return InternalWaitUntilNotNull<bool>(std::move(check), withoutValue, maxTime, allowTimeOut);
  }

  template <class T>
  static Routine InternalWaitUntilNotNull(std::function<T()> check, std::function<void(CbCode, T)> callback,
                                          float maxTime, bool /*allowTimeOut*/) {
    T value = check();
    while (!value && maxTime > 0) {
      co_await Seconds(interval);
      maxTime -= interval;
      value = check();
    }
    co_await EndOfFrame();
    callback(maxTime > 0 ? CbCode::DONE : CbCode::TIMEOUT, value);
  }

 protected:
  void OnCreate() override { InstanceOf<ManagedCallbacks>() = this; }
};
