/*
 * Converts between Unix seconds and 100 ns ticks, and reads the current time through a replaceable
 * clock, which is the system's until WallClock::Set installs another.
 */
#include "engine/core/date_time.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

class SystemClock final : public WallClock {
 public:
  double UnixSeconds() const override {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
  }
  double UtcOffsetSeconds(double unixSeconds) const override {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<double>(local.tm_gmtoff);
  }
};

SystemClock systemClock;
WallClock* currentClock = &systemClock;

}  // namespace

WallClock& WallClock::Current() {
  return *currentClock;
}
void WallClock::Set(WallClock* clock) {
  // Only the pointer is kept, so a replacement clock must outlive its time here.
  currentClock = clock ? clock : &systemClock;
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  auto ticks = static_cast<int64_t>(std::llround(seconds * kTicksPerSecond));
  return DateTime{kUnixEpochTicks + ticks, kind};
}

DateTime DateTime::Now() {
  const WallClock& clock = WallClock::Current();
  double utc = clock.UnixSeconds();
  // The offset goes into the ticks themselves: at UTC+1, ToUnixSeconds on this value reads 3600
  // more than the clock did.
  return FromUnixSeconds(utc + clock.UtcOffsetSeconds(utc), DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
  return FromUnixSeconds(WallClock::Current().UnixSeconds(), DateTimeKind::Utc);
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // Subtracting as integers keeps small differences exact; the kinds are not compared.
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

}  // namespace engine
