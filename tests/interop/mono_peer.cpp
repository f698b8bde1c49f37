/*
 * Compiles a small C# program with mcs into a temporary folder and runs it under mono, so tests
 * can exchange data with it. The first call to Get does the build, and a failure is kept as text
 * in problem_ instead of being thrown. Run relies on that build having succeeded.
 */
#include "interop/mono_peer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace interop {

// Wraps the text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// Returns the exit code, or -1 when the command could not be started or did not exit normally.
// Output replaces the old text and includes stderr; null discards it.
int RunCommand(const std::string& command, std::string* output) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    return -1;
  }
  std::array<char, 4096> buffer{};
  std::string collected;
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    collected.append(buffer.data(), n);
  }
  int status = ::pclose(pipe);
  if (output != nullptr) {
    *output = collected;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const MonoPeer& MonoPeer::Get() {
  static const MonoPeer peer;
  return peer;
}

MonoPeer::MonoPeer() {
  for (const char* tool : {"mcs", "mono"}) {
    if (RunCommand(std::string("command -v ") + tool, nullptr) != 0) {
      problem_ = std::string(tool) + " is not on PATH";
      // Leaves dir_ empty, so the destructor removes nothing.
      return;
    }
  }
  // The process id keeps test processes running side by side apart.
  dir_ = fs::path(::testing::TempDir()) / ("splashfall-mono-peer-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(dir_, ec);
  fs::path sources = fs::path(SPLASHFALL_SOURCE_DIR) / "tests/interop/peer";
  std::string log;
  std::string library = "mcs -nologo -target:library -out:" + Quote(dir_ / "Assembly-CSharp.dll") +
                        " " + Quote(sources / "Types.cs");
  std::string program = "mcs -nologo -target:exe -out:" + Quote(dir_ / "Peer.exe") +
                        " -r:" + Quote(dir_ / "Assembly-CSharp.dll") + " " +
                        Quote(sources / "Peer.cs");
  // The library comes first because the program references it; a failure skips the rest, so the
  // log belongs to the failed step.
  if (RunCommand(library, &log) != 0 || RunCommand(program, &log) != 0) {
    problem_ = "the peer does not compile: " + log;
  }
}

MonoPeer::~MonoPeer() {
  std::error_code ec;
  if (!dir_.empty()) {
    fs::remove_all(dir_, ec);
  }
}

bool MonoPeer::Run(const std::vector<std::string>& args, std::string* output) const {
  std::string command = "mono " + Quote(dir_ / "Peer.exe");
  for (const std::string& arg : args) {
    command += " " + Quote(arg);
  }
  return RunCommand(command, output) == 0;
}

}  // namespace interop
