/*
 * Carries the sphere into world space, intersects the ray with it there and fills the hit only on
 * success.
 */
#include "engine/input/sphere_collider.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine::input {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  // Absolute values keep a mirrored object's radius positive: scale (1, -3, 2) turns radius 0.5
  // into 1.5.
  glm::vec3 scale = glm::abs(transform()->lossyScale());
  float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
  glm::vec3 worldCenter = transform()->TransformPoint(center);
  std::optional<float> distance = ray.IntersectSphere(worldCenter, worldRadius);
  if (!distance || *distance > maxDistance) {
    return false;
  }
  hit.collider = const_cast<SphereCollider*>(this);
  hit.point = ray.GetPoint(*distance);
  glm::vec3 outward = hit.point - worldCenter;
  // A hit point on the centre has no outward direction to normalise.
  hit.normal = glm::length(outward) > 1e-6f ? glm::normalize(outward) : -ray.direction;
  hit.distance = *distance;
  return true;
}

}  // namespace engine::input
