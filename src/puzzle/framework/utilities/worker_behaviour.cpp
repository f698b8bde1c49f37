/*
 * Ties a running worker to a watching object: StartWorker creates the object, and Update polls
 * until the job reads as stopped, then reports and destroys.
 */
#include "puzzle/framework/utilities/worker_behaviour.h"

#include "engine/core/game_object.h"

namespace quillon {

void WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker,
                                  FinishedCallback finishedCallback) {
  if (!worker) {
    return;
  }
  auto* watcher = engine::GameObject::Create("worker")->AddComponent<WorkerBehaviour>();
  watcher->worker = std::move(worker);
  watcher->finishedCallback = std::move(finishedCallback);
  watcher->worker->StartWorker();
}

void WorkerBehaviour::Update() {
  if (!worker || !worker->Stopped()) {
    return;
  }
  // Emptying the member first makes later Updates return early, so the callback runs once.
  auto finished = std::move(worker);
  worker.reset();
  if (finishedCallback) {
    finishedCallback(*finished);
  }
  engine::Destroy(gameObject());
}

}  // namespace quillon
