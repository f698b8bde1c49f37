#pragma once
// Answers of a navigation mesh's nearest-polygon query, kept by the exact point and search
// box asked about. A park asks about the same few points again and again (the places of the
// queue line, which every newcomer re-plans, the lobby door, spawn points and exits), and a
// mesh never changes once built, so a kept answer is the answer Detour would give. Points
// asked about once (wherever a figure was moved to) would pile up: a full cache starts over.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include <glm/vec3.hpp>

namespace engine::nav {

class NearestPolyCache {
 public:
  struct Answer {
    unsigned int ref = 0;  // 0: no polygon within the box
    glm::vec3 nearest{0.0f};
  };

  static constexpr size_t kCapacity = 4096;

  const Answer* Find(glm::vec3 point, glm::vec3 halfExtents) const;
  void Keep(glm::vec3 point, glm::vec3 halfExtents, Answer answer);
  size_t size() const { return answers_.size(); }

 private:
  using Key = std::array<uint32_t, 6>;  // the floats' bits: equal only when exactly equal
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  static Key KeyOf(glm::vec3 point, glm::vec3 halfExtents);

  std::unordered_map<Key, Answer, KeyHash> answers_;
};

}  // namespace engine::nav
