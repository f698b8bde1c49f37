#pragma once
// A wall clock a test sets and moves by hand, installed for the clock's lifetime.
#include "engine/core/date_time.h"

namespace testing_support {

class ManualClock final : public engine::WallClock {
 public:
  explicit ManualClock(double unixSeconds, double utcOffsetSeconds = 3600.0)
      : now_(unixSeconds), offset_(utcOffsetSeconds) {
    engine::WallClock::Set(this);
  }
  ~ManualClock() override { engine::WallClock::Set(nullptr); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  double UnixSeconds() const override { return now_; }
  double UtcOffsetSeconds(double) const override { return offset_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
  double offset_;
};

}  // namespace testing_support
