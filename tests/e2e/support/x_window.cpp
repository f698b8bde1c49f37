/*
 * Finds a window and then moves, clicks, measures and photographs it by running xdotool and import
 * through RunOn. Find must succeed first, since it yields the display and window id that the other
 * calls build their commands from. Captures come back as raw bytes on standard output and are
 * decoded by Picture::FromPpm. A failed command shows as false, a zero size or no picture.
 */
#include "e2e/support/x_window.h"

#include <sstream>

#include "e2e/support/poll_until.h"
#include "e2e/support/xvfb_server.h"

namespace e2e {

std::optional<XWindow> XWindow::Find(const std::string& display, const std::string& name,
                                     std::chrono::milliseconds timeout,
                                     const std::function<bool()>& stillWorthWaiting) {
  std::string id;
  // Each search waits for the window a little while (--sync), so a program that died is
  // noticed between searches.
  PollUntil(
      [&] {
        bool ok = false;
        std::string found = RunOn(
            display, "timeout 2 xdotool search --sync --onlyvisible --name '" + name + "'", &ok);
        std::istringstream lines(found);
        std::getline(lines, id);
        // A search without a match ends the wait only if the caller has given up. The deadline is
        // looked at between searches, so the last one may run past it.
        return (ok && !id.empty()) || !stillWorthWaiting();
      },
      timeout);
  if (id.empty()) {
    return std::nullopt;
  }
  return XWindow(display, id);
}

bool XWindow::Xdotool(const std::string& arguments) const {
  bool ok = false;
  RunOn(display_, "xdotool " + arguments, &ok);
  return ok;
}

glm::ivec2 XWindow::Size() const {
  std::istringstream lines(RunOn(display_, "xdotool getwindowgeometry --shell " + id_));
  glm::ivec2 size(0);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("WIDTH=", 0) == 0) {
      size.x = std::stoi(line.substr(6));
    } else if (line.rfind("HEIGHT=", 0) == 0) {
      size.y = std::stoi(line.substr(7));
    }
  }
  return size;
}

bool XWindow::MoveTo(glm::ivec2 position) const {
  return Xdotool("mousemove --window " + id_ + " " + std::to_string(position.x) + " " +
                 std::to_string(position.y));
}

bool XWindow::Press() const {
  // There is no --window here: the button goes down wherever the pointer is, so MoveTo comes
  // first.
  return Xdotool("mousedown 1");
}

bool XWindow::Release() const {
  return Xdotool("mouseup 1");
}

std::optional<Picture> XWindow::Capture() const {
  bool ok = false;
  // FromPpm takes samples with maxval 255, which -depth 8 asks for.
  std::string bytes = RunOn(display_, "import -window " + id_ + " -depth 8 ppm:-", &ok);
  return ok ? Picture::FromPpm(bytes) : std::nullopt;
}

std::optional<Picture> XWindow::CaptureUntil(const std::function<bool(const Picture&)>& accept,
                                             std::chrono::milliseconds timeout) const {
  std::optional<Picture> last;
  PollUntil(
      [&] {
        if (std::optional<Picture> shot = Capture()) {
          last = std::move(shot);
          // A failed capture leaves the earlier picture in `last`, and a rejected one is still
          // returned after the timeout.
          return accept(*last);
        }
        return false;
      },
      timeout);
  return last;
}

}  // namespace e2e
