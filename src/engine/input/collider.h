#pragma once
// A shape that pointer rays can hit. Enabled colliders on active objects register with the
// loop's Physics; the event system uses it to deliver pointer clicks to scene objects.
#include "engine/core/component.h"
#include "engine/core/ray.h"
#include "engine/input/raycast_hit.h"

namespace engine::input {

class Collider : public Component {
 public:
  // Fills `hit` and returns true when the ray meets the shape within maxDistance.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::input
