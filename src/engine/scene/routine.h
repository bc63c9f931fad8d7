#pragma once

#include <coroutine>
#include <utility>

#include "engine/base/object.h"

namespace Engine {

namespace Detail {
struct RunningRoutine;
}

// What a routine can wait for. Use the functions below.
struct Wait {
  enum class Kind : uint8_t { Seconds, RealSeconds, EndOfFrame, PhysicsStep, OtherRoutine };

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

  Kind kind;
  double seconds = 0;
};

// Scaled game time; at least until the next frame.
[[nodiscard]] inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
[[nodiscard]] inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
[[nodiscard]] inline Wait NextFrame() { return {Wait::Kind::Seconds}; }
// After this frame has been drawn.
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// After the next physics step.
[[nodiscard]] inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }

// Work spread over frames, begun by Component::StartRoutine. Take arguments by value, and do not
// write one as a lambda with captures: neither would outlive the first wait.
//
// `co_await Other()` runs another routine as a part of this one, stopped along with it.
// `co_await StartRoutine(Other())` waits for a child that carries on if this one is stopped.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Finish {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
        return done.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {}

 private:
  friend struct Detail::RunningRoutine;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

// Refers to a started routine. It reads as false once the routine has ended, for whatever reason,
// and is harmless from then on.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}

  bool Running() const;
  explicit operator bool() const { return Running(); }
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !Running(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  friend struct Detail::RunningRoutine;

  Handle<Detail::RunningRoutine> routine;
};

}  // namespace Engine
