#pragma once
// A calendar instant stored the way .NET stores one (100 ns ticks since 0001-01-01 and a
// kind), so the park's save file keeps dates bit-exact with files written by .NET runtimes.
#include <chrono>
#include <cstdint>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  // Ticks between 0001-01-01 and the Unix epoch.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind);
  // The current local time, as a phone's clock shows it.
  static DateTime Now();
  static DateTime UtcNow();

  double ToUnixSeconds() const;
  // Seconds from `earlier` to this instant, comparing the clock readings as they stand.
  double SecondsSince(const DateTime& earlier) const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Where "now" comes from; tests replace it to move the clock.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double UnixSeconds() const = 0;
  // Seconds the local time zone is ahead of UTC at the given instant.
  virtual double UtcOffsetSeconds(double unixSeconds) const = 0;

  static WallClock& Current();
  static void Set(WallClock* clock);  // nullptr restores the system clock
};

}  // namespace engine
