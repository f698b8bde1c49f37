#pragma once
// The size of the screen the UI is laid out for, in pixels, and the safe area (the part not
// covered by notches and rounded corners), measured from the bottom-left corner. The
// window back end sets them; headless runs keep the portrait default.
#include "engine/ui/rect.h"

namespace engine::ui {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width() { return width_; }
  static int height() { return height_; }
  static glm::vec2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  static float dpi() { return dpi_; }
  // The whole screen unless a safe area was set.
  static Rect safeArea();

  // A new resolution clears the safe area back to the whole screen.
  static void SetResolution(int width, int height);
  static void SetSafeArea(const Rect& area);
  static void SetDpi(float dpi) { dpi_ = dpi; }
  static void Reset();

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline float dpi_ = 160.0f;
  static inline bool hasSafeArea_ = false;
  static inline Rect safeArea_;
};

}  // namespace engine::ui
