#pragma once
// Runs a shell command line as a user would and collects its exit code and its output
// (standard output and standard error together).
#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace testing_support {

struct ProgramOutcome {
  int exitCode;
  std::string output;
};

inline ProgramOutcome RunProgram(const std::string& commandLine) {
  std::string command = commandLine + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace testing_support
