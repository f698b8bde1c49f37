/*
 * Looks up and stores nearest-polygon answers in a hash map keyed by the raw bits of the point and
 * the box. The caller asks Find first and gives a fresh answer to Keep after a miss.
 */
#include "engine/nav/nearest_poly_cache.h"

#include <bit>

namespace engine::nav {

size_t NearestPolyCache::KeyHash::operator()(const Key& key) const {
  // FNV-1a over the six words.
  uint64_t hash = 14695981039346656037ull;
  for (uint32_t word : key) {
    hash = (hash ^ word) * 1099511628211ull;
  }
  return static_cast<size_t>(hash);
}

NearestPolyCache::Key NearestPolyCache::KeyOf(glm::vec3 point, glm::vec3 halfExtents) {
  // Comparing bits keeps equality and hash in agreement, though 0.0 and -0.0 count as different
  // points.
  return {std::bit_cast<uint32_t>(point.x),       std::bit_cast<uint32_t>(point.y),
          std::bit_cast<uint32_t>(point.z),       std::bit_cast<uint32_t>(halfExtents.x),
          std::bit_cast<uint32_t>(halfExtents.y), std::bit_cast<uint32_t>(halfExtents.z)};
}

const NearestPolyCache::Answer* NearestPolyCache::Find(glm::vec3 point,
                                                       glm::vec3 halfExtents) const {
  auto found = answers_.find(KeyOf(point, halfExtents));
  return found == answers_.end() ? nullptr : &found->second;
}

void NearestPolyCache::Keep(glm::vec3 point, glm::vec3 halfExtents, Answer answer) {
  // Clearing ends the life of every answer Find has pointed to, so such a pointer must not be held
  // across Keep.
  if (answers_.size() >= kCapacity) {
    answers_.clear();
  }
  answers_[KeyOf(point, halfExtents)] = answer;
}

}  // namespace engine::nav
