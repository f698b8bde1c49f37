/*
 * Drives the job's thread and guards its flags: Stop only sets a flag, which Run reads between
 * DoWork calls, so stopping waits for the current call to return.
 */
#include "puzzle/framework/utilities/worker.h"

namespace quillon {

Worker::~Worker() {
  StopAndWait();
}

void Worker::StopAndWait() {
  Stop();
  // Not joinable when never started or already joined, so repeated calls are harmless.
  if (thread_.joinable()) {
    thread_.join();
  }
}

void Worker::StartWorker() {
  if (thread_.joinable()) {
    return;
  }
  thread_ = std::thread([this] { Run(); });
}

void Worker::Stop() {
  std::lock_guard lock(stopLock);
  stopping = true;
}

bool Worker::Stopping() const {
  std::lock_guard lock(stopLock);
  return stopping;
}

bool Worker::Stopped() const {
  std::lock_guard lock(stopLock);
  return stopped;
}

float Worker::Progress() const {
  std::lock_guard lock(progressLock);
  return progress;
}

void Worker::SetProgress(float value) {
  std::lock_guard lock(progressLock);
  progress = value;
}

void Worker::SetStopped() {
  {
    std::lock_guard lock(stopLock);
    stopped = true;
  }
  // The lock is released by now, so OnStopped may call Stopped without deadlock.
  if (OnStopped) {
    OnStopped();
  }
}

void Worker::Run() {
  Begin();
  while (!Stopping()) {
    DoWork();
  }
  SetStopped();
}

}  // namespace quillon
