#pragma once
// A background job on a thread of its own: Begin once, then DoWork again and again until
// Stop is asked, then it marks itself stopped. Its flags and progress are read and written
// under their locks, so the main thread may poll them every frame (WorkerBehaviour does).
//
//   class CountWorker : public quillon::Worker {
//     void Begin() override { ... }
//     void DoWork() override { if (++done == total) Stop(); SetProgress(done / total); }
//   };
#include <functional>
#include <mutex>
#include <thread>

namespace quillon {

class Worker {
 public:
  Worker() = default;
  virtual ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Runs the job on a new thread; a second start is ignored.
  void StartWorker();
  void Stop();
  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  // Asks the job to stop and waits for its thread to end. A job whose thread reads members
  // of the derived class calls this first in its own destructor, before those members go.
  void StopAndWait();

  // Told on the worker's thread once the job has stopped.
  std::function<void()> OnStopped;

 protected:
  virtual void Begin() = 0;
  virtual void DoWork() = 0;
  void SetProgress(float value);
  void SetStopped();

 private:
  void Run();

  mutable std::mutex stopLock;
  mutable std::mutex progressLock;
  bool stopping = false;
  bool stopped = false;
  float progress = 0.0f;
  std::thread thread_;
};

}  // namespace quillon
