/*
 * Turns an event into one line of JSON and appends it to a file under the application's data
 * folder. Append finds the target, creates its folder if needed, formats the line and writes it
 * through the POSIX calls; a failure on the way ends in a log entry and false. The file is opened
 * and closed for each event, so nothing is buffered here between calls.
 */
#include "platform/analytics/event_log_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace platform {
namespace {

std::string UtcTimestamp(double unixSeconds) {
  // Floor rather than truncation keeps the fraction from going negative before 1970: -0.25 becomes
  // second -1 and 750 ms.
  const double whole = std::floor(unixSeconds);
  const auto millis = static_cast<int>((unixSeconds - whole) * 1000.0);
  const auto seconds = static_cast<std::time_t>(whole);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

std::string Line(std::string_view name, const EventValues& values) {
  // The ordered variant keeps the keys in the order they are set; the plain one would sort them.
  nlohmann::ordered_json line;
  line["time"] = UtcTimestamp(engine::WallClock::Current().UnixSeconds());
  line["realtime"] = engine::Time::realtimeSinceStartup;
  line["name"] = name;
  line["values"] = values;
  // Without an indent argument dump gives a single line, and line breaks inside texts are escaped,
  // so the newline added here is the only one.
  return line.dump() + "\n";
}

// One write of the whole line to a file opened for appending.
bool AppendWhole(const std::filesystem::path& path, const std::string& line, std::string& error) {
  // O_APPEND places each write at the current end of the file, even if something else has extended
  // it; O_CLOEXEC keeps the descriptor out of programs started later.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  size_t written = 0;
  // A write may take only part of the data: if 60 of 100 bytes go out, the next round sends the
  // remaining 40. One interrupted by a signal before writing anything is tried again.
  while (written < line.size()) {
    ssize_t n = ::write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  // Some file systems report a failed write only on close, so its result counts too.
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::filesystem::path EventLogFile::path() const {
  const std::filesystem::path& data = engine::Application::persistentDataPath();
  return data.empty() ? std::filesystem::path{} : data / "analytics" / fileName_;
}

bool EventLogFile::Append(std::string_view tag, std::string_view name,
                          const EventValues& values) const {
  const std::filesystem::path target = path();
  if (target.empty()) {
    engine::Log::Debug(tag, "no data folder; event {} not recorded", name);
    return false;
  }
  std::error_code ec;
  // A folder that already exists is not an error and leaves ec clear.
  std::filesystem::create_directories(target.parent_path(), ec);
  std::string error;
  if (ec) {
    error = ec.message();
  } else if (AppendWhole(target, Line(name, values), error)) {
    return true;
  }
  engine::Log::Warning(tag, "cannot record event {} in {}: {}", name, target.string(), error);
  return false;
}

}  // namespace platform
