/*
 * Compares FrameTimeStats with exact figures worked out from the same samples: count, mean and
 * maximum must match, while percentiles may be off by about one percent. The fixed seed keeps the
 * random engine's sequence the same on each run.
 */
#include "engine/core/frame_time_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using engine::FrameTimeStats;

TEST(FrameTimeStatsTest, NothingAddedReadsAsZero) {
  FrameTimeStats stats;
  EXPECT_EQ(stats.count(), 0u);
  EXPECT_EQ(stats.mean(), 0.0);
  EXPECT_EQ(stats.max(), 0.0);
  EXPECT_EQ(stats.Percentile(0.99), 0.0);
}

// Against the exact figures of the same samples kept and sorted.
TEST(FrameTimeStatsTest, PercentilesAreWithinOnePercentAndMeanAndMaxExact) {
  std::mt19937 random(7);
  std::lognormal_distribution<double> frameMs(1.0, 0.8);
  FrameTimeStats stats;
  std::vector<double> samples;
  for (int i = 0; i < 20000; ++i) {
    samples.push_back(frameMs(random));
    stats.Add(samples.back());
  }
  std::vector<double> sorted = samples;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0.0;
  // Summed in the order the samples were added, as another order could round differently.
  for (double s : samples) {
    sum += s;
  }
  EXPECT_EQ(stats.count(), samples.size());
  EXPECT_DOUBLE_EQ(stats.mean(), sum / static_cast<double>(samples.size()));
  EXPECT_EQ(stats.max(), sorted.back());
  for (double fraction : {0.0, 0.5, 0.9, 0.99, 1.0}) {
    // Cuts the index down and caps it at the last sample: of 20000, 0.5 gives index 10000, and 1.0
    // gives 20000, capped to 19999.
    const double exact =
        sorted[std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * fraction))];
    EXPECT_NEAR(stats.Percentile(fraction), exact, exact * 0.0101) << fraction;
  }
}

TEST(FrameTimeStatsTest, TimesOutsideTheRangeStillCount) {
  FrameTimeStats stats;
  stats.Add(0.0);
  stats.Add(-1.0);  // a clock that stepped back
  stats.Add(5.0e6);
  EXPECT_EQ(stats.count(), 3u);
  EXPECT_EQ(stats.max(), 5.0e6);
  // The lowest and highest percentiles give the real extremes, not the limits of the range.
  EXPECT_EQ(stats.Percentile(0.0), -1.0);
  EXPECT_EQ(stats.Percentile(1.0), 5.0e6);
}

}  // namespace
