#include "engine/core/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>

#include "engine/core/date_time.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::mutex hookMutex;
std::function<bool(WriteStep)> faultHook;

// Runs one step: the fault hook may refuse it, otherwise `action` reports success and leaves
// errno set when it fails.
template <class Action>
bool Step(WriteStep step, Action&& action) {
  {
    std::lock_guard lock(hookMutex);
    if (faultHook && faultHook(step)) {
      errno = EIO;
      return false;
    }
  }
  return action();
}

std::string Reason(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A name beside the target that no other writer in this or another process picks:
// ".<name>.tmp-<pid>-<counter>".
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::string name = "." + path.filename().string() + std::string(kTemporaryMark) +
                     std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
}

// The writer's process id in a temporary file's name, or nothing for any other name.
std::optional<pid_t> TemporaryWriter(const std::string& name) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (name.empty() || name[0] != '.' || mark == std::string::npos) {
    return std::nullopt;
  }
  const std::string rest = name.substr(mark + kTemporaryMark.size());
  const size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos ||
      rest.find_first_not_of("0123456789-") != std::string::npos) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

bool IsRunning(pid_t pid) {
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. The new contents are already in place when this runs, so a
// failure here is only logged: reporting the write as failed would claim the old file remains.
void SyncFolder(const std::filesystem::path& folder) {
  bool synced = Step(WriteStep::SyncFolder, [&] {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      return false;
    }
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
  });
  if (!synced) {
    Log::Warning("[AtomicFile]", Reason("cannot sync folder", folder));
  }
}

// Writes the temporary file in full and closes it; returns an empty string on success.
std::string WriteTemporary(const std::filesystem::path& temp, std::span<const uint8_t> bytes) {
  int fd = -1;
  if (!Step(WriteStep::CreateTemporary, [&] {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return fd >= 0;
      })) {
    return Reason("cannot create", temp);
  }
  std::string error;
  if (!Step(WriteStep::Write, [&] { return WriteAll(fd, bytes); })) {
    error = Reason("cannot write", temp);
  } else if (!Step(WriteStep::Sync, [&] { return ::fsync(fd) == 0; })) {
    error = Reason("cannot sync", temp);
  }
  if (::close(fd) != 0 && error.empty()) {
    error = Reason("cannot close", temp);
  }
  if (!error.empty()) {
    ::unlink(temp.c_str());
  }
  return error;
}

// Plain POSIX reads, so a folder or an I/O error is a failure rather than an empty file.
// Opening without blocking and accepting only regular files keeps a pipe or a device put where
// a file belongs from stalling the game for ever.
template <class Bytes>
std::optional<Bytes> ReadAll(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  Bytes contents;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    contents.insert(contents.end(), buffer, buffer + n);
  }
  ::close(fd);
  return contents;
}

}  // namespace

FileWriteResult WriteFileAtomically(const std::filesystem::path& path,
                                    std::span<const uint8_t> bytes) {
  std::filesystem::path target = path.has_parent_path() ? path : "." / path;
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) {
    return {false, "cannot create folder " + target.parent_path().string() + ": " + ec.message()};
  }
  std::filesystem::path temp = TemporaryNameFor(target);
  if (std::string error = WriteTemporary(temp, bytes); !error.empty()) {
    return {false, error};
  }
  if (!Step(WriteStep::Rename, [&] { return ::rename(temp.c_str(), target.c_str()) == 0; })) {
    std::string error = Reason("cannot replace", target);
    ::unlink(temp.c_str());
    return {false, error};
  }
  SyncFolder(target.parent_path());
  return {true, {}};
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
  return WriteFileAtomically(path,
                             std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
  return ReadAll<std::vector<uint8_t>>(path);
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  return ReadAll<std::string>(path);
}

size_t RemoveStaleTemporaries(const std::filesystem::path& folder) {
  size_t removed = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::optional<pid_t> writer = TemporaryWriter(entry.path().filename().string());
    std::error_code entryEc;
    if (!writer || IsRunning(*writer) || !entry.is_regular_file(entryEc)) {
      continue;
    }
    if (std::filesystem::remove(entry.path(), entryEc)) {
      ++removed;
    } else {
      Log::Warning("[AtomicFile]", "cannot remove the stale temporary file {}: {}",
                   entry.path().string(), entryEc.message());
    }
  }
  if (removed > 0) {
    Log::Info("[AtomicFile]", "removed {} temporary files left by an interrupted save in {}",
              removed, folder.string());
  }
  return removed;
}

void SetWriteFaultHook(std::function<bool(WriteStep)> hook) {
  std::lock_guard lock(hookMutex);
  faultHook = std::move(hook);
}

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   const std::string& suffix, std::string& error) {
  std::filesystem::path base = file;
  base += suffix;
  std::filesystem::path aside = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = base;
    aside += "-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  return aside;
}

std::string UnreadableSuffix() {
  auto seconds = static_cast<std::time_t>(WallClock::Current().UnixSeconds());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return std::string(".unreadable-") + text;
}

}  // namespace engine
