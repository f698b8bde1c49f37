#pragma once
// The game's log: one line per message with its level and the bracketed tag of the part that
// wrote it, to standard error and, once the data folder is known, to
// <data>/logs/splashfall.log. Safe to call from any thread.
//
//   Log::Warning("[SoundManager]", "no clip for sound id " + id);
//   Log::Error("[SaveManager]", "cannot write {}: {}", path.string(), reason);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string tag;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;
  using SinkId = int;

  static void Write(LogLevel level, std::string_view tag, std::string_view message);

  static void Debug(std::string_view tag, std::string_view message) {
    Write(LogLevel::Debug, tag, message);
  }
  static void Info(std::string_view tag, std::string_view message) {
    Write(LogLevel::Info, tag, message);
  }
  static void Warning(std::string_view tag, std::string_view message) {
    Write(LogLevel::Warning, tag, message);
  }
  static void Error(std::string_view tag, std::string_view message) {
    Write(LogLevel::Error, tag, message);
  }

  // fmt-formatted forms; with no arguments the plain forms above are used.
  template <class A, class... Rest>
  static void Debug(std::string_view tag, fmt::format_string<A, Rest...> format, A&& a,
                    Rest&&... rest) {
    Write(LogLevel::Debug, tag,
          fmt::format(format, std::forward<A>(a), std::forward<Rest>(rest)...));
  }
  template <class A, class... Rest>
  static void Info(std::string_view tag, fmt::format_string<A, Rest...> format, A&& a,
                   Rest&&... rest) {
    Write(LogLevel::Info, tag,
          fmt::format(format, std::forward<A>(a), std::forward<Rest>(rest)...));
  }
  template <class A, class... Rest>
  static void Warning(std::string_view tag, fmt::format_string<A, Rest...> format, A&& a,
                      Rest&&... rest) {
    Write(LogLevel::Warning, tag,
          fmt::format(format, std::forward<A>(a), std::forward<Rest>(rest)...));
  }
  template <class A, class... Rest>
  static void Error(std::string_view tag, fmt::format_string<A, Rest...> format, A&& a,
                    Rest&&... rest) {
    Write(LogLevel::Error, tag,
          fmt::format(format, std::forward<A>(a), std::forward<Rest>(rest)...));
  }

  // Messages below this level are dropped everywhere. Info by default.
  static void SetMinimumLevel(LogLevel level);
  static LogLevel minimumLevel();

  // Opens <dir>/logs/splashfall.log for appending; an empty path closes the file. A log left
  // over from earlier runs that has grown past kMaxFileBytes is kept as splashfall.log.1.
  static void SetDataDirectory(const std::filesystem::path& dir);
  static std::filesystem::path filePath();
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

  // Standard error output can be turned off (the file and the sinks still receive lines).
  static void SetStandardErrorEnabled(bool enabled);

  // Extra receivers of every entry that passes the minimum level. Sinks run under the log's
  // lock, in order of entries, and must not log themselves.
  static SinkId AddSink(Sink sink);
  static void RemoveSink(SinkId id);

  // Collects every entry written while it lives; tests assert on what was logged.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<LogEntry> entries() const;
    // Whether an entry of this level and tag contains `text` in its message.
    bool Contains(LogLevel level, std::string_view tag, std::string_view text = {}) const;

   private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    SinkId id_;
  };
};

}  // namespace engine
