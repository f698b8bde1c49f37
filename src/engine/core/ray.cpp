/*
 * Solves each shape for the distance along the direction and rejects hits behind the origin.
 * Results are true distances only for a unit direction, and the sphere test relies on that length
 * in its formula.
 */
#include "engine/core/ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {

std::optional<float> Ray::IntersectPlane(glm::vec3 point, glm::vec3 normal) const {
  const float facing = glm::dot(direction, normal);
  // A ray parallel to the plane never hits, even when it lies within it. Either side of the plane
  // can be hit.
  if (std::abs(facing) < 1e-8f) {
    return std::nullopt;
  }
  const float distance = glm::dot(point - origin, normal) / facing;
  if (distance < 0.0f) {
    return std::nullopt;
  }
  return distance;
}

std::optional<float> Ray::IntersectSphere(glm::vec3 center, float radius) const {
  const glm::vec3 toOrigin = origin - center;
  const float b = glm::dot(toOrigin, direction);
  const float c = glm::dot(toOrigin, toOrigin) - radius * radius;
  // From (0,0,-5) along +z at a unit sphere around zero: b = -5, c = 24, discriminant 1, so the
  // roots are 4 and 6 and 4 is returned.
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) {
    return std::nullopt;
  }
  const float root = std::sqrt(discriminant);
  const float nearHit = -b - root;
  if (nearHit >= 0.0f) {
    return nearHit;
  }
  const float farHit = -b + root;  // the origin is inside the sphere
  return farHit >= 0.0f ? std::optional<float>(0.0f) : std::nullopt;
}

std::optional<float> Ray::IntersectBox(glm::vec3 min, glm::vec3 max) const {
  // Starting at 0 rather than minus infinity discards the part behind the origin.
  float enter = 0.0f;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces: dividing would be meaningless, so the origin must already
    // lie between them.
    if (std::abs(direction[axis]) < 1e-12f) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) {
        return std::nullopt;
      }
      continue;
    }
    float t0 = (min[axis] - origin[axis]) / direction[axis];
    float t1 = (max[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) {
      std::swap(t0, t1);
    }
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    // The ray leaves one pair of faces before entering another, so it misses the box.
    if (enter > leave) {
      return std::nullopt;
    }
  }
  return enter;
}

}  // namespace engine
