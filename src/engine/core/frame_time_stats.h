#pragma once
// The figures of a run's frame times (count, mean, a percentile, maximum) in fixed memory, so
// a game left running for days reports as cheaply as one that ran a minute.
//
//   FrameTimeStats stats;
//   stats.Add(4.2);            // one frame's milliseconds
//   stats.Percentile(0.99);    // within 1 % of the exact value
//
// Mean and maximum are exact. Percentiles come from a histogram of logarithmic buckets, each
// 1 % wider than the one before, from 1 microsecond to 100 seconds; the first and last buckets
// are open-ended and read as the smallest and largest time seen.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class FrameTimeStats {
 public:
  void Add(double milliseconds);

  uint64_t count() const { return count_; }
  double mean() const;
  double max() const { return max_; }
  // The time at or below which `fraction` of the frames fall (0 when nothing was added).
  double Percentile(double fraction) const;

 private:
  static constexpr double kMinMs = 0.001;
  static constexpr double kGrowth = 1.01;
  // Buckets enough to reach 100 s (1e8 times kMinMs): log(1e8) / log(1.01) is about 1852.
  static constexpr size_t kBuckets = 1853;

  static size_t BucketOf(double milliseconds);
  static double UpperEdge(size_t bucket);

  std::array<uint64_t, kBuckets> buckets_{};
  uint64_t count_ = 0;
  double sum_ = 0.0;
  double min_ = 0.0;
  double max_ = 0.0;
};

}  // namespace engine
