#pragma once
// A private X server for one test: Xvfb on a display it picks itself (so tests running side
// by side never collide), 1024 × 1024 at 24 bits, no TCP. Stopped with its owner.
#include <optional>
#include <string>

#include "e2e/support/child_process.h"

namespace e2e {

class XvfbServer {
 public:
  // Empty, with `error` saying why, when no X server could be started or reached.
  static std::optional<XvfbServer> Start(std::string& error);

  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }

 private:
  XvfbServer(ChildProcess process, std::string display)
      : process_(std::move(process)), display_(std::move(display)) {}

  ChildProcess process_;
  std::string display_;
};

// Runs a shell command against `display` and returns its standard output; `ok` tells
// whether it exited with status 0.
std::string RunOn(const std::string& display, const std::string& command, bool* ok = nullptr);

}  // namespace e2e
