/*
 * Covers work that outlives a single call: a worker on its own thread, actions handed from other
 * threads to the main one, and a coroutine started from code without a component. In each case a
 * helper object appears in the active scene, and frames have to be stepped before results are
 * delivered. The tests look for that object by name to see that it is there and, for the worker
 * and the coroutine, that it goes away afterwards.
 */
#include <any>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "puzzle/framework/utilities/invoke_on_main_thread.h"
#include "puzzle/framework/utilities/routine_starter.h"
#include "puzzle/framework/utilities/worker.h"
#include "puzzle/framework/utilities/worker_behaviour.h"
#include "support/loop_fixture.h"

namespace {

// Counts to a target on its own thread, then asks to stop.
class CountingWorker : public quillon::Worker {
 public:
  explicit CountingWorker(int target) : target_(target) {}
  int count() const { return count_; }
  bool begun() const { return begun_; }

 protected:
  void Begin() override { begun_ = true; }
  void DoWork() override {
    // The increment happens before the test, so a target of 1000 stops during the thousandth call
    // and the count never passes it.
    if (++count_ >= target_) {
      Stop();
    }
    // Runs after Stop as well, which is how the last call brings the progress to exactly 1.
    SetProgress(static_cast<float>(count_) / static_cast<float>(target_));
  }

 private:
  int target_;
  // Written on the worker's thread and readable from the main one, hence atomic.
  std::atomic<int> count_{0};
  std::atomic<bool> begun_{false};
};

class BackgroundWorkTest : public testing_support::LoopFixture {
 protected:
  size_t RootsNamed(const std::string& name) {
    size_t found = 0;
    for (const auto& root : loop.scenes().GetActiveScene().roots()) {
      // The comparison adds 1 or 0, so duplicates are counted and not merely detected.
      found += root->name == name;
    }
    return found;
  }
};

TEST_F(BackgroundWorkTest, AWorkerRunsUntilStoppedAndIsReportedOnTheMainThread) {
  auto worker = std::make_shared<CountingWorker>(1000);
  const auto mainThread = std::this_thread::get_id();
  bool finished = false;
  // The callback comes from a frame step, so it runs on the main thread and may write the plain
  // bool finished without a lock.
  quillon::WorkerBehaviour::StartWorker(worker, [&](quillon::Worker& done) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    EXPECT_TRUE(done.Stopped());
    finished = true;
  });
  EXPECT_EQ(RootsNamed("worker"), 1u);
  while (!finished) {
    StepFrames(1);  // each frame polls the worker; the job itself takes no frame time
  }
  EXPECT_TRUE(worker->begun());
  EXPECT_EQ(worker->count(), 1000);
  EXPECT_FLOAT_EQ(worker->Progress(), 1.0f);
  // The helper object is gone only after one more frame than the one that reported the end.
  StepFrames(1);
  EXPECT_EQ(RootsNamed("worker"), 0u);
}

TEST_F(BackgroundWorkTest, ActionsQueuedFromAnotherThreadRunInOrderOnTheNextFrame) {
  std::vector<int> ran;
  // Queued from the main thread, yet it waits for the next frame just like the ones from the other
  // thread.
  quillon::InvokeOnMainThread::Action(
      [&](const std::any& v) { ran.push_back(std::any_cast<int>(v)); }, 1);
  std::thread other([&] {
    for (int i = 2; i <= 4; ++i) {
      quillon::InvokeOnMainThread::Action(
          [&](const std::any& v) { ran.push_back(std::any_cast<int>(v)); }, i);
    }
  });
  // Joining fixes the order, with 1 queued before 2 to 4, and ensures that all four are waiting
  // before the list is checked.
  other.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(RootsNamed("InvokeOnMainThread"), 1u);
  StepFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

// The routine keeps only the pointer across its wait, so the flag must outlive it.
engine::Routine WaitThenMark(bool* done) {
  co_await engine::Wait(0.5f);
  *done = true;
}

TEST_F(BackgroundWorkTest, ARoutineStartedForPlainCodeRemovesItsObjectWhenItEnds) {
  bool done = false;
  quillon::RoutineStarter::Start(WaitThenMark(&done));
  EXPECT_EQ(RootsNamed("routine"), 1u);
  // 0.4 s is short of the 0.5 s wait; the next 0.2 s brings the total to 0.6 s and past it.
  StepSeconds(0.4);
  EXPECT_FALSE(done);
  StepSeconds(0.2);
  EXPECT_TRUE(done);
  StepFrames(1);
  EXPECT_EQ(RootsNamed("routine"), 0u);
}

}  // namespace
