/*
 * Starts an Xvfb process, learns its display number through a pipe, and then checks that a client
 * can connect before handing the server out. RunOn is the shell helper for that check and for
 * commands the tests run on the display. The two waits follow one another, each with its own
 * timeout.
 */
#include "e2e/support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "e2e/support/poll_until.h"

namespace e2e {
namespace {

constexpr std::chrono::milliseconds kServerTimeout(10000);

// Xvfb writes the display number it chose, then a newline, once it accepts connections.
std::optional<std::string> ReadDisplayNumber(int fd, ChildProcess& server) {
  std::string text;
  const auto ready = [&] {
    pollfd waiting{fd, POLLIN, 0};
    // The zero timeout keeps read from blocking, so the deadline and a dead server are still
    // noticed. Each round takes at most one byte.
    if (::poll(&waiting, 1, 0) > 0) {
      char c = 0;
      if (::read(fd, &c, 1) == 1) {
        text += c;
      } else {
        return true;  // the server went away before saying anything
      }
    }
    return text.find('\n') != std::string::npos || !server.Running();
  };
  if (!PollUntil(ready, kServerTimeout, std::chrono::milliseconds(5)) ||
      text.find('\n') == std::string::npos) {
    return std::nullopt;
  }
  // "12\n" becomes ":12".
  return ":" + text.substr(0, text.find('\n'));
}

}  // namespace

std::string RunOn(const std::string& display, const std::string& command, bool* ok) {
  std::string line = "DISPLAY=" + display + " " + command + " 2>/dev/null";
  FILE* pipe = ::popen(line.c_str(), "r");
  std::string output;
  if (pipe == nullptr) {
    if (ok != nullptr) {
      *ok = false;
    }
    return output;
  }
  std::array<char, 65536> buffer;
  // Appending by length keeps zero bytes, which binary pictures contain.
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  int status = ::pclose(pipe);
  if (ok != nullptr) {
    *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return output;
}

std::optional<XvfbServer> XvfbServer::Start(std::string& error) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = "no pipe for Xvfb's display number";
    return std::nullopt;
  }
  ChildProcess::Options options;
  options.arguments = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]),
                       "-screen",       "0",          "1024x1024x24",
                       "-nolisten",     "tcp"};
  // Xvfb gets only the write end. The parent closes its own copy after the start, because
  // otherwise the read end would never report end of file when Xvfb dies.
  options.inheritedFds = {fds[1]};
  std::optional<ChildProcess> server = ChildProcess::Start(options, error);
  ::close(fds[1]);
  std::optional<std::string> display;
  if (server) {
    display = ReadDisplayNumber(fds[0], *server);
  }
  ::close(fds[0]);
  if (!display) {
    // Without a process, the error left by ChildProcess::Start is kept.
    error = server ? "Xvfb did not report a display" : error;
    return std::nullopt;
  }
  // Ready when a client gets the screen's size back.
  bool reachable = PollUntil(
      [&] {
        bool ok = false;
        RunOn(*display, "xdotool getdisplaygeometry", &ok);
        return ok;
      },
      kServerTimeout);
  if (!reachable) {
    error = "Xvfb on " + *display + " accepts no clients";
    return std::nullopt;
  }
  return XvfbServer(std::move(*server), *display);
}

}  // namespace e2e
