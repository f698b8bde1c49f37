/*
 * Moves control between nested routines and records what a suspended one is waiting for. Awaiting
 * a Routine links the two promises through parent and child and starts the inner one at once; its
 * final suspend hands control back to the outer one. The timed waits only fill in the promise,
 * which the runner reads later.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  Handle outer = finished.promise().parent;
  if (!outer) {
    return std::noop_coroutine();
  }
  outer.promise().wait = WaitKind::None;
  return outer;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) {
    handle_.destroy();
  }
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
  handle_.promise().parent = outer;
  outer.promise().child = handle_;
  outer.promise().wait = WaitKind::Child;
  return handle_;
}

void Routine::await_resume() const {
  if (!handle_) {
    return;
  }
  // Unlinks the finished child before its frame goes away, so a search for the innermost routine
  // stops at the outer one.
  if (Handle outer = handle_.promise().parent) {
    outer.promise().child = {};
  }
  // An error in the inner body surfaces at the outer one's co_await, where it can be caught.
  if (handle_.promise().error) {
    std::rethrow_exception(handle_.promise().error);
  }
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = Routine::WaitKind::Scaled;
  h.promise().until = Time::time + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = Routine::WaitKind::Realtime;
  h.promise().until = Time::realtimeSinceStartup + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = Routine::WaitKind::NextFrame;
  h.promise().frame = Time::frameCount;
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = Routine::WaitKind::EndOfFrame;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  h.promise().wait = Routine::WaitKind::Until;
  h.promise().predicate = std::move(predicate);
}

}  // namespace engine
