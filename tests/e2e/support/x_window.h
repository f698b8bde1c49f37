#pragma once
// A top-level window on an X display, driven the way a player would: pointer moves,
// presses and releases through xdotool (which the window receives as real SDL mouse
// events), and pictures of exactly the window through ImageMagick's import.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "e2e/support/picture.h"

namespace e2e {

class XWindow {
 public:
  // The first visible window whose title matches `name`, looked for until `timeout`, or
  // sooner when `stillWorthWaiting` turns false (the program died).
  static std::optional<XWindow> Find(const std::string& display, const std::string& name,
                                     std::chrono::milliseconds timeout,
                                     const std::function<bool()>& stillWorthWaiting);

  const std::string& id() const { return id_; }
  // The window's size in pixels; zero when it cannot be read.
  glm::ivec2 Size() const;

  // Positions are window pixels from the top-left corner.
  bool MoveTo(glm::ivec2 position) const;
  bool Press() const;    // the left button down where the pointer is
  bool Release() const;  // and up again
  std::optional<Picture> Capture() const;
  // Captures until `accept` likes a picture or the time is up; the last picture taken.
  std::optional<Picture> CaptureUntil(const std::function<bool(const Picture&)>& accept,
                                      std::chrono::milliseconds timeout) const;

 private:
  XWindow(std::string display, std::string id) : display_(std::move(display)), id_(std::move(id)) {}
  bool Xdotool(const std::string& arguments) const;

  std::string display_;
  std::string id_;
};

}  // namespace e2e
