#pragma once
// The loop's ray queries against every enabled collider (brute force: a park has tens of
// clickable objects, not thousands).
#include <limits>
#include <vector>

#include "engine/core/ray.h"
#include "engine/input/raycast_hit.h"

namespace engine {
class Loop;
}

namespace engine::input {

class Collider;

class Physics {
 public:
  explicit Physics(Loop&) {}

  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity) const;
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity) const;

  void Register(Collider* collider);
  void Unregister(Collider* collider);
  size_t colliderCount() const { return colliders_.size(); }

 private:
  std::vector<Collider*> colliders_;  // removed by the collider itself when it stops
};

}  // namespace engine::input
