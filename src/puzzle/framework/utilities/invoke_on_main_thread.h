#pragma once
// Hands work from any thread to the main thread: Action queues a call with its argument
// under the lock, and every frame the dispatcher object "InvokeOnMainThread" runs what is
// queued, in order, until the queue is empty.
#include <any>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quillon {

class InvokeOnMainThread : public engine::Component {
 public:
  using QueuedAction = std::function<void(const std::any&)>;

  // Safe from any thread once the dispatcher exists; the first call must come from the
  // main thread, which makes the dispatcher.
  static void Action(QueuedAction action, std::any arg);

  void Update() override;

 private:
  static InvokeOnMainThread* Dispatcher();

  static inline engine::Ref<InvokeOnMainThread> instance;
  static inline std::recursive_mutex lock;  // an action may queue another
  // Two parallel queues, as the calls and their arguments arrive.
  std::deque<QueuedAction> actions;
  std::deque<std::any> args;
};

}  // namespace quillon
