#pragma once
// A sphere around a local centre; its radius grows with the largest axis of the object's
// scale, so a sphere stays a sphere.
#include <glm/glm.hpp>

#include "engine/input/collider.h"

namespace engine::input {

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine::input
