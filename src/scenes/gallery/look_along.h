#pragma once
// The rotation that points an object's forward (+z) along a direction, keeping its up as
// close to the world's as it gets; for cameras and lights.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace scenes::gallery {

inline glm::quat LookAlong(glm::vec3 forward) {
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f));
  glm::vec3 up = glm::cross(f, right);
  return glm::quat_cast(glm::mat3(right, up, f));
}

}  // namespace scenes::gallery
