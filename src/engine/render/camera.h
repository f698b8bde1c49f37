#pragma once
// A perspective camera as the park sees it: a pose (position and rotation, looking along
// its local +z with +y up and +x right, like Transform::forward), a vertical field of view
// in degrees, the near and far planes and the viewport it draws into.
//
// Screen points are window pixels with y growing downwards, matching the DrawList and the
// pointer. Depth is the distance along the camera's forward axis.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ray.h"

namespace engine::render {

struct Camera {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec2 viewportSize{540.0f, 960.0f};

  float aspect() const;
  glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation * glm::vec3(0, 1, 0); }

  // World → camera space (x right, y up, z forward).
  glm::mat4 worldToCameraMatrix() const;
  // Camera space → clip space, depth mapped to 0..1 between the near and far planes.
  glm::mat4 projectionMatrix() const;

  // Camera space → screen pixels; only meaningful for points in front (z > 0).
  glm::vec2 CameraToScreen(glm::vec3 cameraPoint) const;
  // x, y in pixels, z the depth (negative behind the camera).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // The world point at screen (x, y) and depth z: the inverse of WorldToScreenPoint.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // From the camera through a screen point, for picking.
  Ray ScreenPointToRay(glm::vec2 screen) const;

 private:
  // Half the view's height and width at depth 1.
  glm::vec2 HalfExtentAtUnitDepth() const;
};

}  // namespace engine::render
