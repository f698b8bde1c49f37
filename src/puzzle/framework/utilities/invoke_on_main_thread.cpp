/*
 * Queues calls from any thread on one shared dispatcher component and runs them in its Update,
 * with both sides holding the same lock.
 */
#include "puzzle/framework/utilities/invoke_on_main_thread.h"

#include "engine/core/game_object.h"

namespace quillon {

void InvokeOnMainThread::Action(QueuedAction action, std::any arg) {
  std::lock_guard guard(lock);
  InvokeOnMainThread* dispatcher = Dispatcher();
  // Both pushes happen under one lock, so a call and its argument keep the same position in their
  // queues.
  dispatcher->actions.push_back(std::move(action));
  dispatcher->args.push_back(std::move(arg));
}

InvokeOnMainThread* InvokeOnMainThread::Dispatcher() {
  if (!instance) {
    instance = engine::GameObject::Create("InvokeOnMainThread")->AddComponent<InvokeOnMainThread>();
  }
  return instance.get();
}

void InvokeOnMainThread::Update() {
  std::lock_guard guard(lock);
  while (!actions.empty()) {
    QueuedAction action = std::move(actions.front());
    std::any arg = std::move(args.front());
    // Popping before the call lets an action queue another, which then runs in this same loop. An
    // empty action is dropped with its argument.
    actions.pop_front();
    args.pop_front();
    if (action) {
      action(arg);
    }
  }
}

}  // namespace quillon
