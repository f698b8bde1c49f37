#pragma once
// Watches a Worker from the main thread: once it reads as stopped, the finished callback
// runs (on the main thread) and the watching object removes itself.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "puzzle/framework/utilities/worker.h"

namespace quillon {

class WorkerBehaviour : public engine::Component {
 public:
  using FinishedCallback = std::function<void(Worker&)>;

  // Starts the worker's thread and watches it from a new object named "worker".
  static void StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

  void Update() override;

  // Runtime state.
  std::shared_ptr<Worker> worker;
  FinishedCallback finishedCallback;
};

}  // namespace quillon
