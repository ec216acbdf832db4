// A list of callbacks that is safe to change, clear or destroy while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

inline namespace Engine {

// Subscribers are called in the order they subscribed. One that is added during a raise waits for the next;
// one that is removed during a raise, or whose owner is gone, is not called.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Lasts as long as `owner`, so the callback may capture it. `callback` is a function or a member function
  // of the owner, and takes either the event's arguments or none.
  template <std::derived_from<Tracked> Owner, class F>
  void Subscribe(Owner& owner, F callback) {
    const Handle handle = static_cast<const Tracked&>(owner).handle();
    if constexpr (std::is_member_function_pointer_v<F>) {
      Append(handle, true, Adapt(std::bind_front(callback, &owner)));
    } else {
      Append(handle, true, Adapt(std::move(callback)));
    }
  }

  // Lasts as long as the event: for callbacks that capture nothing that could go first.
  template <class F>
  void Subscribe(F callback) {
    Append({}, false, Adapt(std::move(callback)));
  }

  // Removes every subscription of `owner`.
  void Unsubscribe(const Tracked& owner) {
    RemoveIf([&](const Subscriber& s) { return s.owned && s.owner == owner.handle(); });
  }

  void Clear() {
    RemoveIf([](const Subscriber&) { return true; });
  }

  bool empty() const {
    for (const auto& subscriber : subscribers_) {
      if (subscriber->live()) return false;
    }
    return true;
  }

  void Raise(Args... args) const {
    // Works on copies: a callback may do anything to this event.
    if (subscribers_.size() == 1) {
      if (const auto only = subscribers_.front(); only->live()) only->callback(args...);
      return;
    }
    for (const auto& subscriber : std::vector(subscribers_)) {
      if (subscriber->live()) subscriber->callback(args...);
    }
  }

 private:
  struct Subscriber {
    Callback callback;
    Handle owner;
    bool owned = false;
    bool removed = false;

    bool live() const { return !removed && (!owned || HandleTable::IsAlive(owner)); }
  };

  template <class F>
  static Callback Adapt(F callback) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
      return callback;
    } else {
      return [callback = std::move(callback)](Args...) mutable { callback(); };
    }
  }

  void Append(Handle owner, bool owned, Callback callback) {
    RemoveIf([](const Subscriber& s) { return !s.live(); });
    subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{std::move(callback), owner, owned}));
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(subscribers_, [&](const auto& s) { return s->removed = matches(*s); });
  }

  std::vector<std::shared_ptr<Subscriber>> subscribers_;
};

}  // namespace Engine
