#pragma once
// A box in the object's local space (so it turns and scales with the object).
#include <glm/glm.hpp>

#include "engine/input/collider.h"

namespace engine::input {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine::input
