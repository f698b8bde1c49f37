#pragma once
// One live particle. Positions and velocities are in the system's simulation space (its own
// local space, or the world).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::particles {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 startColor{1.0f};
  float startSize = 1.0f;
  float lifetime = 1.0f;
  float age = 0.0f;
  // Seconds of age whose motion has not been applied yet: headless frames that nobody draws
  // age particles (their number decides later emissions) without moving them.
  float unmoved = 0.0f;

  float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace engine::particles
