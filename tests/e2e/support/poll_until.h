#pragma once
// Waiting for another process to get somewhere (a server to accept connections, a window
// to appear, a frame to change): ask again every few milliseconds until it has, or until
// the time allowed is up. This synchronises with processes; it times nothing.
#include <chrono>
#include <thread>

namespace e2e {

template <class Predicate>
bool PollUntil(Predicate done, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (done()) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(interval);
  }
}

}  // namespace e2e
