#pragma once
// What a value tween needs of its value type: a blend between start and end (t may leave
// [0, 1] for overshooting eases), the sum used by relative tweens, and an aim that may
// adjust the end once the start is known. Float, vectors and colours blend linearly,
// rotations along the great circle, Euler angles the shortest way per axis.
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/euler_angles.h"

namespace engine::tween {

template <class T>
struct ValueOps {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T Aim(const T& /*start*/, const T& end) { return end; }
};

template <>
struct ValueOps<glm::quat> {
  static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
  }
  // A relative rotation turns further by `b` from where it starts.
  static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
  static glm::quat Aim(const glm::quat& /*start*/, const glm::quat& end) { return end; }
};

template <>
struct ValueOps<EulerAngles> {
  static EulerAngles Lerp(const EulerAngles& a, const EulerAngles& b, float t) {
    return {a.degrees + (b.degrees - a.degrees) * t};
  }
  static EulerAngles Add(const EulerAngles& a, const EulerAngles& b) {
    return {a.degrees + b.degrees};
  }
  static EulerAngles Aim(const EulerAngles& start, const EulerAngles& end) {
    glm::vec3 change = end.degrees - start.degrees;
    for (int axis = 0; axis < 3; ++axis) {
      change[axis] -= 360.0f * std::round(change[axis] / 360.0f);
    }
    return {start.degrees + change};
  }
};

}  // namespace engine::tween
