#pragma once
// Euler angles in degrees that a tween turns along the shortest way: from 350° to 10° it
// passes through 0°, not back through 180°. A plain glm::vec3 of angles turns the long way
// round when asked to (more than a full turn, say).
#include <glm/glm.hpp>

namespace engine::tween {

struct EulerAngles {
  glm::vec3 degrees{0.0f};
};

}  // namespace engine::tween
