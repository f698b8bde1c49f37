#pragma once
// The Mono side of the interop tests: tests/interop/peer/*.cs compiled with mcs, once per test
// program, into a temporary folder; run with mono.
#include <filesystem>
#include <string>
#include <vector>

namespace interop {

class MonoPeer {
 public:
  static const MonoPeer& Get();
  ~MonoPeer();

  bool available() const { return problem_.empty(); }
  // Why the peer cannot run (no mcs, no mono, compile error).
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& dir() const { return dir_; }

  // `mono Peer.exe ARGS...`; true when it exits with 0. Its output goes to `output`.
  bool Run(const std::vector<std::string>& args, std::string* output = nullptr) const;

 private:
  MonoPeer();

  std::filesystem::path dir_;
  std::string problem_;
};

// Runs a shell command, returning its exit status and collecting what it prints.
int RunCommand(const std::string& command, std::string* output);
std::string Quote(const std::string& text);

}  // namespace interop

// Skips the calling test when Mono is not installed.
#define REQUIRE_MONO_PEER()                                                         \
  do {                                                                              \
    if (!::interop::MonoPeer::Get().available()) {                                  \
      GTEST_SKIP() << "Mono peer unavailable (install mono-mcs and mono-runtime): " \
                   << ::interop::MonoPeer::Get().problem();                         \
    }                                                                               \
  } while (false)
