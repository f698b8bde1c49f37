#include "engine/input/box_collider.h"

#include "engine/core/transform.h"

namespace engine::input {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  // In the box's own space it is axis-aligned; the hit point comes back to world space,
  // where the distance is measured, so scaled boxes report true distances.
  glm::mat4 toLocal = transform()->worldToLocalMatrix();
  Ray local;
  local.origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  if (glm::length(direction) < 1e-12f) {
    return false;  // a box scaled flat to nothing
  }
  local.direction = glm::normalize(direction);
  glm::vec3 low = center - size * 0.5f;
  glm::vec3 high = center + size * 0.5f;
  std::optional<float> along = local.IntersectBox(low, high);
  if (!along) {
    return false;
  }
  glm::vec3 localPoint = local.GetPoint(*along);
  glm::vec3 worldPoint = transform()->TransformPoint(localPoint);
  float distance = glm::length(worldPoint - ray.origin);
  if (distance > maxDistance) {
    return false;
  }
  // The face hit is the one the point lies on (the nearest face for a start inside).
  glm::vec3 fromCenter = (localPoint - center) / glm::max(size * 0.5f, glm::vec3(1e-6f));
  glm::vec3 magnitude = glm::abs(fromCenter);
  int axis = magnitude.x >= magnitude.y && magnitude.x >= magnitude.z ? 0
             : magnitude.y >= magnitude.z                             ? 1
                                                                      : 2;
  glm::vec3 localNormal(0.0f);
  localNormal[axis] = fromCenter[axis] >= 0.0f ? 1.0f : -1.0f;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.point = worldPoint;
  hit.normal = glm::normalize(glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.0f)));
  hit.distance = distance;
  return true;
}

}  // namespace engine::input
