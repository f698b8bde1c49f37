/*
 * Counts how often ParallelFor runs its body for each index, with and without a body that throws.
 * Counters are atomic because bodies may run on several threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/core/parallel_for.h"

namespace {

using engine::ParallelFor;

TEST(ParallelForTest, RunsEveryIndexExactlyOnce) {
  for (const size_t count : {0u, 1u, 3u, 1000u}) {
    std::vector<std::atomic<int>> runs(count);
    ParallelFor(count, [&](size_t i) { runs[i] += 1; });
    for (size_t i = 0; i < count; ++i) {
      EXPECT_EQ(runs[i].load(), 1) << "index " << i << " of " << count;
    }
  }
}

TEST(ParallelForTest, APieceThatThrowsIsThrownAgainOnceTheOthersHaveRun) {
  constexpr size_t kCount = 200;
  std::vector<std::atomic<int>> runs(kCount);
  const auto body = [&](size_t i) {
    // Counted before the throw, so index 17 also ends at 1 and the loop below can expect the same
    // count for all 200 indices.
    runs[i] += 1;
    if (i == 17) {
      throw std::runtime_error("piece 17");
    }
  };
  EXPECT_THROW(ParallelFor(kCount, body), std::runtime_error);
  for (size_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(runs[i].load(), 1) << "index " << i;
  }
}

}  // namespace
