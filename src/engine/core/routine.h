// Routines: coroutines that a component owns and the frame loop resumes.
//
//   Routine Door::OpenAfter(float delay) {
//     co_await Seconds(delay);
//     co_await Swing(90);  // another routine, run to its end
//   }
//   StartRoutine(OpenAfter(2));
//
// Take arguments by value and never make a capturing lambda a routine: both would dangle after the first
// wait. g++ 12 destroys a lambda or braced temporary inside a co_await expression twice, so name those first.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

inline namespace Engine {

// What a routine is waiting for.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, GameTime, RealTime };

  Kind kind = Kind::Frame;
  float seconds = 0;
};

// After the next frame's per-frame calls.
inline Wait NextFrame() { return {Wait::Kind::Frame}; }
// After this frame is drawn; from there, after the next.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// After the next fixed step and its contacts.
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
// The first later frame by which that much game time, or real time, has passed.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }

// Does nothing until a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Frame inner;  // the routine that this one awaits
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(Wait awaited) {
      wait = awaited;
      return {};
    }
    Routine&& await_transform(Routine&& awaited) {
      inner = awaited.frame_;
      return std::move(awaited);
    }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(Frame) const noexcept {}
  void await_resume() const {
    if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
  }

 private:
  friend class RoutineRunner;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace Engine
