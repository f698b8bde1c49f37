#pragma once
// The local position, rotation and scale of one part of a figure (a head, an arm).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::anim {

struct PartPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  // Turns the part by Euler angles in degrees (Z, then X, then Y, as transforms take them) on
  // top of the rotation it has.
  PartPose& Rotate(glm::vec3 degrees);
  PartPose& Move(glm::vec3 offset) {
    position += offset;
    return *this;
  }

  // `t` 0 gives `a`, 1 gives `b`; the rotation takes the short way round.
  static PartPose Lerp(const PartPose& a, const PartPose& b, float t);
};

}  // namespace engine::anim
