/*
 * Holds one shared screen state; sizes are kept at 1 pixel or more, and SetSafeArea must follow
 * SetResolution, which drops the area set before.
 */
#include "engine/ui/screen.h"

#include <algorithm>

namespace engine::ui {

Rect Screen::safeArea() {
  return hasSafeArea_ ? safeArea_ : Rect{0.0f, 0.0f, size().x, size().y};
}

void Screen::SetResolution(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  hasSafeArea_ = false;
}

void Screen::SetSafeArea(const Rect& area) {
  safeArea_ = area;
  hasSafeArea_ = true;
}

void Screen::Reset() {
  width_ = kDefaultWidth;
  height_ = kDefaultHeight;
  dpi_ = 160.0f;
  hasSafeArea_ = false;
}

}  // namespace engine::ui
