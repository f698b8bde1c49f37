/*
 * Turns an engine::DateTime into fixed 19-character text and back, in whole seconds. Format splits
 * the ticks since the Unix epoch into a day and a time of day; Parse checks shape, digits and
 * ranges in turn, then rebuilds the ticks. Neither converts between time zones.
 */
#include "park/ads/install_time.h"

#include <chrono>

#include <fmt/format.h>

namespace install_time {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr size_t kLength = 19;

// The range from + count must lie within text; Parse checks the length first.
bool Digits(std::string_view text, size_t from, size_t count, int& out) {
  out = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::string Format(const engine::DateTime& local) {
  using namespace std::chrono;
  const int64_t seconds =
      (local.ticks - engine::DateTime::kUnixEpochTicks) / engine::DateTime::kTicksPerSecond;
  int64_t days = seconds / kSecondsPerDay;
  int64_t inDay = seconds % kSecondsPerDay;
  // Division truncates toward zero, so times before 1970 need this: -1 s gives day 0 and -1,
  // corrected to day -1 and 86399, which is 1969-12-31T23:59:59.
  if (inDay < 0) {
    inDay += kSecondsPerDay;
    days -= 1;
  }
  const year_month_day date{sys_days{std::chrono::days{days}}};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     inDay / 3600, inDay / 60 % 60, inDay % 60);
}

std::optional<engine::DateTime> Parse(std::string_view text) {
  using namespace std::chrono;
  if (text.size() != kLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) ||
      !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s)) {
    return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                            day{static_cast<unsigned>(d)}};
  // date.ok() refuses days such as 02-30 but accepts year 0, hence the separate test. Second 60 is
  // refused too.
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) {
    return std::nullopt;
  }
  const int64_t days = sys_days{date}.time_since_epoch().count();
  const int64_t seconds = days * kSecondsPerDay + h * 3600 + mi * 60 + s;
  return engine::DateTime{
      engine::DateTime::kUnixEpochTicks + seconds * engine::DateTime::kTicksPerSecond,
      engine::DateTimeKind::Local};
}

}  // namespace install_time
