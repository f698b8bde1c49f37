/*
 * Takes the mask's four world corners and returns the smallest upright box around them, whatever
 * their order, or a default Rect when the object has no RectTransform.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Rect RectMask2D::ScreenRect() const {
  RectTransform* rect = rectTransform();
  if (!rect) {
    return {};
  }
  std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
  glm::vec2 low(corners[0]);
  glm::vec2 high(corners[0]);
  for (const glm::vec3& corner : corners) {
    low = glm::min(low, glm::vec2(corner));
    high = glm::max(high, glm::vec2(corner));
  }
  return Rect::MinMax(low, high);
}

}  // namespace engine::ui
