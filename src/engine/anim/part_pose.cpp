/*
 * Turns a single part and blends two part poses component by component.
 */
#include "engine/anim/part_pose.h"

#include <glm/common.hpp>

#include "engine/core/transform.h"

namespace engine::anim {

PartPose& PartPose::Rotate(glm::vec3 degrees) {
  // Multiplying on the right turns about the part's already rotated axes; normalizing keeps
  // rounding errors from building up.
  rotation = glm::normalize(rotation * Transform::EulerToQuaternion(degrees));
  return *this;
}

PartPose PartPose::Lerp(const PartPose& a, const PartPose& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
          glm::mix(a.scale, b.scale, t)};
}

}  // namespace engine::anim
