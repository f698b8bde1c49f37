/*
 * Keeps a list of colliders, held as plain pointers it does not own, and tests rays against each
 * in turn. One query returns the closest hit, the other returns all hits sorted from near to far.
 */
#include "engine/input/physics.h"

#include <algorithm>

#include "engine/input/collider.h"

namespace engine::input {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  bool found = false;
  float nearest = maxDistance;
  for (const Collider* collider : colliders_) {
    RaycastHit candidate;
    // Each hit shortens the reach for the rest: after one at 40, a box at 60 is rejected. The
    // caller's hit stays untouched when nothing is struck.
    if (collider->Raycast(ray, nearest, candidate)) {
      hit = candidate;
      nearest = candidate.distance;
      found = true;
    }
  }
  return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) const {
  std::vector<RaycastHit> hits;
  for (const Collider* collider : colliders_) {
    RaycastHit candidate;
    if (collider->Raycast(ray, maxDistance, candidate)) {
      hits.push_back(candidate);
    }
  }
  // The stable sort keeps registration order among equal distances.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

void Physics::Register(Collider* collider) {
  // Registering twice keeps a single entry, so RaycastAll does not report the same collider twice.
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) {
    colliders_.push_back(collider);
  }
}

void Physics::Unregister(Collider* collider) {
  std::erase(colliders_, collider);
}

}  // namespace engine::input
