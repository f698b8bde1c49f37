#include "engine/core/frame_time_stats.h"

#include <algorithm>
#include <cmath>

namespace engine {

size_t FrameTimeStats::BucketOf(double milliseconds) {
  if (!(milliseconds > kMinMs)) {
    return 0;
  }
  const double index = std::ceil(std::log(milliseconds / kMinMs) / std::log(kGrowth));
  return std::min(static_cast<size_t>(index), kBuckets - 1);
}

double FrameTimeStats::UpperEdge(size_t bucket) {
  return kMinMs * std::pow(kGrowth, static_cast<double>(bucket));
}

void FrameTimeStats::Add(double milliseconds) {
  ++buckets_[BucketOf(milliseconds)];
  ++count_;
  sum_ += milliseconds;
  min_ = count_ == 1 ? milliseconds : std::min(min_, milliseconds);
  max_ = count_ == 1 ? milliseconds : std::max(max_, milliseconds);
}

double FrameTimeStats::mean() const {
  return count_ == 0 ? 0.0 : sum_ / static_cast<double>(count_);
}

double FrameTimeStats::Percentile(double fraction) const {
  if (count_ == 0) {
    return 0.0;
  }
  // The same rank the report has always used: the sorted sample at index n * fraction.
  const auto rank = std::min(count_ - 1, static_cast<uint64_t>(static_cast<double>(count_) *
                                                               std::clamp(fraction, 0.0, 1.0)));
  uint64_t seen = 0;
  for (size_t bucket = 0; bucket < kBuckets; ++bucket) {
    seen += buckets_[bucket];
    if (seen > rank) {
      // The end buckets are open-ended, and no edge lies outside the times actually seen.
      if (bucket == 0 || bucket == kBuckets - 1) {
        return bucket == 0 ? min_ : max_;
      }
      return std::clamp(UpperEdge(bucket), min_, max_);
    }
  }
  return max_;
}

}  // namespace engine
