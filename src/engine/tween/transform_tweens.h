#pragma once
// Tweens of a Transform: world and local position (whole or one axis), scale, rotation
// (Euler angles the shortest way, or a quaternion along the great circle) and paths. Each
// is bound to the Transform, so destroying its object ends the tween quietly, and
// KillTweensOf(transform) stops them all. The single-axis moves read the other axes every
// frame, so a DOMoveX and a DOMoveY of the same object run side by side.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween_handle.h"

namespace engine::tween {

enum class RotateMode {
  Fast,           // the shortest way on every axis, never more than half a turn
  FastBeyond360,  // exactly from the start angles to the given ones, whole turns included
};

TweenHandle DOMove(Transform* t, glm::vec3 position, float duration);
TweenHandle DOMoveX(Transform* t, float x, float duration);
TweenHandle DOMoveY(Transform* t, float y, float duration);
TweenHandle DOMoveZ(Transform* t, float z, float duration);
TweenHandle DOLocalMove(Transform* t, glm::vec3 position, float duration);
TweenHandle DOLocalMoveX(Transform* t, float x, float duration);
TweenHandle DOLocalMoveY(Transform* t, float y, float duration);
TweenHandle DOLocalMoveZ(Transform* t, float z, float duration);

TweenHandle DOScale(Transform* t, glm::vec3 scale, float duration);  // local scale
TweenHandle DOScale(Transform* t, float scale, float duration);      // on every axis

TweenHandle DORotate(Transform* t, glm::vec3 eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* t, glm::vec3 eulerDegrees, float duration,
                          RotateMode mode = RotateMode::Fast);
TweenHandle DORotateQuaternion(Transform* t, glm::quat rotation, float duration);
TweenHandle DOLocalRotateQuaternion(Transform* t, glm::quat rotation, float duration);

// Through each waypoint in turn from where the object is, at constant speed over the
// whole path.
TweenHandle DOPath(Transform* t, std::vector<glm::vec3> waypoints, float duration);
TweenHandle DOLocalPath(Transform* t, std::vector<glm::vec3> waypoints, float duration);

}  // namespace engine::tween
