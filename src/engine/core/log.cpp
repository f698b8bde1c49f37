/*
 * Formats each message that passes the minimum level and hands it to standard error, the log file
 * and the registered sinks. One LogState holds these outputs, and its mutex guards every change
 * and every write; the minimum level is a separate atomic, so Write can drop a message without
 * taking the lock. Capture is built on the sinks: it registers itself on construction and gathers
 * entries under a mutex of its own.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  std::filesystem::path filePath;
  bool toStandardError = true;
  std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
  Log::SinkId nextSinkId = 1;
};

// Built on first use, so other files' static initialisers can already log.
LogState& State() {
  static LogState state;
  return state;
}

std::atomic<LogLevel> minimum{LogLevel::Info};

std::string Timestamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return fmt::format("{}.{:03}", text, millis);
}

void CloseFile(LogState& state) {
  if (state.file) {
    std::fclose(state.file);
    state.file = nullptr;
  }
  state.filePath.clear();
}

// Keeps one earlier generation so the log on a long-lived install stays bounded.
void RotateIfLarge(const std::filesystem::path& path) {
  std::error_code ec;
  // On failure file_size returns the largest uintmax_t, which would pass the size test, so the
  // error code is checked too.
  if (std::filesystem::file_size(path, ec) > Log::kMaxFileBytes && !ec) {
    std::filesystem::path previous = path;
    previous += ".1";
    std::filesystem::rename(path, previous, ec);
  }
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "Debug";
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
  if (level < minimum.load()) {
    return;
  }
  std::string line = fmt::format("{} {}{}{} {}\n", Timestamp(), ToString(level),
                                 tag.empty() ? "" : " ", tag, message);
  // The line is built before locking to keep the lock short, so lines from two threads can land
  // slightly out of time order.
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.toStandardError) {
    std::fputs(line.c_str(), stderr);
  }
  if (state.file) {
    std::fputs(line.c_str(), state.file);
    // Flushed per line so that the text written so far survives a crash of the process.
    std::fflush(state.file);
  }
  if (!state.sinks.empty()) {
    LogEntry entry{level, std::string(tag), std::string(message)};
    for (auto& [id, sink] : state.sinks) {
      sink(entry);
    }
  }
}

void Log::SetMinimumLevel(LogLevel level) {
  minimum.store(level);
}

LogLevel Log::minimumLevel() {
  return minimum.load();
}

void Log::SetDataDirectory(const std::filesystem::path& dir) {
  std::string failure;
  {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFile(state);
    if (dir.empty()) {
      return;
    }
    std::filesystem::path path = dir / "logs" / "splashfall.log";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    RotateIfLarge(path);
    state.file = std::fopen(path.c_str(), "ae");
    if (state.file) {
      state.filePath = path;
    } else {
      failure = "cannot open " + path.string() + "; logging to standard error only";
    }
  }
  // Reported only after the block above has released the lock, because Warning goes through Write,
  // which takes the same non-recursive mutex.
  if (!failure.empty()) {
    Warning("[Log]", failure);
  }
}

std::filesystem::path Log::filePath() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.filePath;
}

void Log::SetStandardErrorEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStandardError = enabled;
}

Log::SinkId Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  SinkId id = state.nextSinkId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(SinkId id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Sinks run under this lock, so once it is released the removed sink is no longer running and
  // won't be called again.
  std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

// id_ is declared last, so mutex_ and entries_ already exist when the sink is registered and
// another thread may call it.
Log::Capture::Capture()
    : id_(AddSink([this](const LogEntry& entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
      })) {}

Log::Capture::~Capture() {
  RemoveSink(id_);
}

std::vector<LogEntry> Log::Capture::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

// Level and tag must match exactly, while an empty text is found in every message.
bool Log::Capture::Contains(LogLevel level, std::string_view tag, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.tag == tag &&
           entry.message.find(text) != std::string::npos;
  });
}

}  // namespace engine
