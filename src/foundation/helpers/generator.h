// A lazy sequence: a coroutine that hands over a value at each `co_yield` and runs on only when the next one
// is asked for.
//
//   Generator<int> Squares(int count) {
//     for (int i = 0; i < count; ++i) co_yield i * i;
//   }
//   for (int square : Squares(3)) ...
//
// As with routines, take arguments by value: the body runs after the caller's temporaries are gone. A
// sequence can be walked once, and an exception thrown in its body comes out of the step that ran it.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

template <class T>
class [[nodiscard]] Generator {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // The value handed over last, which lives until the next one is asked for.
    std::optional<T> value;
    std::exception_ptr exception;

    Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T yielded) {
      value = std::move(yielded);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    explicit iterator(Handle handle) : handle_(handle) {}

    T& operator*() const { return *handle_.promise().value; }
    iterator& operator++() {
      Advance(handle_);
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return handle_.done(); }

   private:
    Handle handle_;
  };

  Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Generator& operator=(Generator other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Generator() {
    if (handle_) handle_.destroy();
  }

  // Runs the body to its first value.
  iterator begin() {
    Advance(handle_);
    return iterator(handle_);
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  explicit Generator(Handle handle) : handle_(handle) {}

  // Drops the last value first, so that what it holds is let go of before the next is made.
  static void Advance(Handle handle) {
    promise_type& promise = handle.promise();
    promise.value.reset();
    handle.resume();
    if (promise.exception) std::rethrow_exception(std::exchange(promise.exception, nullptr));
  }

  Handle handle_;
};
