#pragma once
// Timed routines: cooperative coroutines owned by a component and resumed by the frame
// loop. A routine body awaits one of the waits below, or another Routine, which then runs
// as a nested step:
//
//   engine::Routine Reveal() {
//     co_await engine::Wait(2.0f);
//     co_await FlashAll();
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
 public:
  enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame, Until, Child };

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    long long frame = 0;
    std::function<bool()> predicate;
    Handle child;
    Handle parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine to whoever will drive it.
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine inside another one runs it to its end before the outer one goes on.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer) noexcept;
  void await_resume() const;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Resumes once `seconds` of scaled game time have passed.
struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes once `seconds` of unscaled time have passed, whatever the time scale.
struct WaitRealtime {
  float seconds;
  explicit WaitRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the first routine step in which the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
