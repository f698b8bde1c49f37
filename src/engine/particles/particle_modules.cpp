/*
 * Draws a new particle's start values; equal bounds return at once and use up no random number.
 */
#include "engine/particles/particle_modules.h"

#include <glm/common.hpp>

#include "engine/core/random.h"

namespace engine::particles {

float RandomRange::Pick() const {
  return min == max ? min : Random::Range(min, max);
}

glm::vec4 RandomColor::Pick() const {
  return min == max ? min : glm::mix(min, max, Random::value());
}

}  // namespace engine::particles
