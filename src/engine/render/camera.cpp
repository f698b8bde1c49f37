/*
 * Converts points between world, camera and screen. Both directions use the same half extents at
 * depth 1, which is what lets ScreenToWorldPoint undo WorldToScreenPoint, and picking rays build
 * on it.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

float Camera::aspect() const {
  return viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f;
}

glm::vec2 Camera::HalfExtentAtUnitDepth() const {
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // Shifts first, then turns back. The conjugate is the inverse only for a unit quaternion, so
  // `rotation` must stay normalised.
  return glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1.0f), -position);
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_ZO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec2 Camera::CameraToScreen(glm::vec3 cameraPoint) const {
  const glm::vec2 half = HalfExtentAtUnitDepth();
  const float ndcX = cameraPoint.x / (cameraPoint.z * half.x);
  const float ndcY = cameraPoint.y / (cameraPoint.z * half.y);
  // Y is flipped because pixels count downwards: in a 540 by 960 viewport, ndc (0, 1) becomes
  // (270, 0).
  return {(ndcX + 1.0f) * 0.5f * viewportSize.x, (1.0f - ndcY) * 0.5f * viewportSize.y};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 local = glm::conjugate(rotation) * (world - position);
  return {CameraToScreen(local), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::vec2 half = HalfExtentAtUnitDepth();
  const float ndcX = screen.x / viewportSize.x * 2.0f - 1.0f;
  const float ndcY = 1.0f - screen.y / viewportSize.y * 2.0f;
  const glm::vec3 local{ndcX * half.x * screen.z, ndcY * half.y * screen.z, screen.z};
  return position + rotation * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  // Any positive depth would give the same direction after normalising; depth 1 keeps clear of the
  // camera's own position.
  const glm::vec3 through = ScreenToWorldPoint({screen, 1.0f});
  return {position, glm::normalize(through - position)};
}

}  // namespace engine::render
