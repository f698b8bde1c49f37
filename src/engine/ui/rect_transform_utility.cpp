/*
 * Maps a screen point onto an element by following a line along z until it meets the element's
 * plane, then turning that world point into the element's own space. The containment test and the
 * pivot lookup both rest on this conversion, and the output point is written only on success.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

namespace engine::ui {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              glm::vec2 screenPoint,
                                                              glm::vec3& worldPoint) {
  if (!rect) {
    return false;
  }
  // The view looks along +z at screen space; meet the element's plane along that line.
  glm::vec3 planePoint = rect->position();
  glm::vec3 normal = rect->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  if (std::abs(normal.z) < 1e-6f) {
    return false;
  }
  glm::vec3 origin(screenPoint, 0.0f);
  // The line's direction is (0, 0, 1), so its dot product with the normal is just normal.z. For a
  // plane through the origin with normal (0, 0.6, 0.8), the point (0, 40) gives -24 / 0.8 = -30.
  float distance = glm::dot(planePoint - origin, normal) / normal.z;
  worldPoint = origin + glm::vec3(0.0f, 0.0f, distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              glm::vec2 screenPoint,
                                                              glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) {
    return false;
  }
  localPoint = glm::vec2(rect->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        glm::vec2 screenPoint) {
  glm::vec2 local;
  // The conversion runs first because it also rejects a null rect, which the second half
  // dereferences.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
         rect->rect().Contains(local);
}

glm::vec2 RectTransformUtility::PivotInOtherRectangle(const RectTransform* from,
                                                      const RectTransform* to) {
  glm::vec2 local(0.0f);
  if (from && to) {
    ScreenPointToLocalPointInRectangle(to, WorldToScreenPoint(from->position()), local);
  }
  // Still zero when either element is null or `to` is seen edge-on.
  return local;
}

}  // namespace engine::ui
