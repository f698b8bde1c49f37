#pragma once
// A half-line in world space, for picking: Camera::ScreenPointToRay makes one from a
// pointer position, and the hit tests below say where it meets simple shapes.
#include <optional>

#include <glm/vec3.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  // Distance along the ray to the first hit in front of the origin, or nothing.
  std::optional<float> IntersectPlane(glm::vec3 point, glm::vec3 normal) const;
  std::optional<float> IntersectSphere(glm::vec3 center, float radius) const;
  // An axis-aligned box; a ray starting inside hits at distance 0.
  std::optional<float> IntersectBox(glm::vec3 min, glm::vec3 max) const;
};

}  // namespace engine
