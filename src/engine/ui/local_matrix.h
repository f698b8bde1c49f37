#pragma once
// The UI walks its trees top-down and composes each element's world matrix from its
// parent's, instead of asking every Transform to climb to the root again.
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace engine::ui {

inline glm::mat4 LocalMatrix(const Transform& t) {
  glm::mat4 m = glm::mat4_cast(t.localRotation());
  glm::vec3 s = t.localScale();
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = glm::vec4(t.localPosition(), 1.0f);
  return m;
}

}  // namespace engine::ui
