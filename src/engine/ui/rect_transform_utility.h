#pragma once
// Conversions between screen points (pixels from the bottom-left corner, y up: where the
// pointer is) and rectangles. A UI element may be turned or scaled in any way; the screen
// point is taken straight through the element's plane.
#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

class RectTransformUtility {
 public:
  // The point in `rect`'s own space (relative to its pivot) under the screen point. False
  // when the element is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint,
                                                 glm::vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint,
                                                 glm::vec3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint);
  // Screen-space canvases place world space on screen pixels.
  static glm::vec2 WorldToScreenPoint(glm::vec3 worldPoint) { return glm::vec2(worldPoint); }
  // The point in `to`'s space, relative to its pivot, that lies over `from`'s pivot.
  static glm::vec2 PivotInOtherRectangle(const RectTransform* from, const RectTransform* to);
};

}  // namespace engine::ui
