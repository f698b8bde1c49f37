/*
 * Starts a program with posix_spawn and follows it through one pid, where -1 means nothing is left
 * to signal or wait for. Waiting goes through Reap, which clears the pid once the child is gone,
 * so Running, Wait and Stop can be called again after the end. The wait status is kept apart from
 * the pid, so Wait can still answer then.
 */
#include "e2e/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "e2e/support/poll_until.h"

extern char** environ;

namespace e2e {
namespace {

// Inherited entries that `extra` also names are dropped first, so an inherited DISPLAY=:0 cannot
// compete with the one appended below.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text(*entry);
    if (extra.find(text.substr(0, text.find('='))) == extra.end()) {
      merged.push_back(std::move(text));
    }
  }
  for (const auto& [name, value] : extra) {
    merged.push_back(name + "=" + value);
  }
  return merged;
}

// The result points into `strings`, which must outlive it unchanged; the closing null marks the
// array's end for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_) {
  other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    // The child held so far must end first, or its pid would be lost while it ran on.
    Stop();
    pid_ = other.pid_;
    other.pid_ = -1;
  }
  return *this;
}

std::optional<ChildProcess> ChildProcess::Start(const Options& options, std::string& error) {
  std::vector<std::string> arguments = options.arguments;
  std::vector<std::string> environment = MergedEnvironment(options.environment);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  std::string output = options.output ? options.output->string() : "/dev/null";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  for (int fd : options.inheritedFds) {
    // A dup2 onto itself clears close-on-exec in the child only.
    posix_spawn_file_actions_adddup2(&actions, fd, fd);
  }
  pid_t pid = -1;
  int result = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (result != 0) {
    error = "cannot start " + arguments[0] + ": " + std::strerror(result);
    return std::nullopt;
  }
  return ChildProcess(pid);
}

bool ChildProcess::Reap(bool block) {
  int status = 0;
  pid_t done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  // ECHILD means there is no such child to wait for: it counts as ended, and `status_` keeps its
  // earlier value.
  if (done == pid_ || (done < 0 && errno == ECHILD)) {
    if (done == pid_) {
      status_ = status;
    }
    pid_ = -1;
    return true;
  }
  return false;
}

int ChildProcess::SignalAndWait(int signal) {
  if (pid_ > 0) {
    kill(pid_, signal);
  }
  return Wait();
}

int ChildProcess::Wait() {
  if (pid_ > 0) {
    Reap(true);
  }
  return status_;
}

bool ChildProcess::Running() {
  return pid_ > 0 && !Reap(false);
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (pid_ <= 0) {
    return;
  }
  kill(pid_, SIGTERM);
  // Each poll reaps the child if it has ended, so SIGKILL goes only to one that outlasted `grace`.
  if (!PollUntil([this] { return !Running(); }, grace)) {
    kill(pid_, SIGKILL);
    Reap(true);
  }
}

}  // namespace e2e
