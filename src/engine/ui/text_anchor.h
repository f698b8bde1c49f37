#pragma once
// Where content sits in a box: three rows (upper, middle, lower) of three columns.
namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0, 0.5 or 1 along an axis: left to right for x (axis 0), top to bottom for y (axis 1).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
  int value = static_cast<int>(anchor);
  return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

}  // namespace engine::ui
