#pragma once
// Where a ray met a collider. Valid for the query that produced it; keep a Ref to the
// collider to hold on to it across frames.
#include <glm/glm.hpp>

namespace engine::input {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace engine::input
