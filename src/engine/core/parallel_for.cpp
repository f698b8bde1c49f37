/*
 * Shares out indexes through one atomic counter, so a thread that finishes early simply takes the
 * next index.
 */
#include "engine/core/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      // Caught per index: an exception escaping a helper thread would terminate the program, and
      // the remaining indexes still run.
      try {
        body(i);
      } catch (...) {
        std::lock_guard lock(failureLock);
        if (!failure) {
          failure = std::current_exception();
        }
      }
    }
  };
  // hardware_concurrency may report 0 when unknown; the clamp makes that 1.
  const size_t cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxParallelThreads);
  std::vector<std::thread> helpers;
  // Starts at 1 because the caller works too: 3 items on 8 cores start 2 helpers.
  for (size_t i = 1; i < std::min(cores, count); ++i) {
    helpers.emplace_back(work);
  }
  work();
  for (std::thread& helper : helpers) {
    helper.join();
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
}

}  // namespace engine
