#pragma once
// Padding inside a layout group, in canvas units.
namespace engine::ui {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine::ui
