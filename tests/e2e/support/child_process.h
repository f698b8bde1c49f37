#pragma once
// A program started by a test and owned by it: stopped by its PID when the owner goes, on
// every path out of the test, so no game or X server outlives a failed assertion.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> arguments;              // arguments[0] is the program
    std::map<std::string, std::string> environment;  // set on top of the test's own
    std::optional<std::filesystem::path> output;     // stdout and stderr go here (else /dev/null)
    std::vector<int> inheritedFds;                   // descriptors the child keeps open
  };

  ChildProcess() = default;
  ~ChildProcess() { Stop(); }
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Empty (with `error` set) when the program could not be started.
  static std::optional<ChildProcess> Start(const Options& options, std::string& error);

  pid_t pid() const { return pid_; }
  // Whether it is still running (reaps it if it has ended).
  bool Running();
  // Asks it to stop (SIGTERM), waits up to `grace`, then kills it. Safe to call twice.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(5000));
  // Sends `signal` (SIGKILL: an abrupt end, as a power cut or the system would give) and
  // waits for the program to end; its wait status (see WIFSIGNALED, WEXITSTATUS).
  int SignalAndWait(int signal);
  // Waits for the program to end on its own; its wait status.
  int Wait();

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  bool Reap(bool block);

  pid_t pid_ = -1;
  int status_ = 0;  // the wait status, once reaped
};

}  // namespace e2e
