#include "scenes/gallery/panel_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/render/components/camera_component.h"
#include "engine/ui/screen.h"
#include "scenes/gallery/look_along.h"

namespace scenes::gallery {
namespace {

// The shortest rotation taking unit vector `from` onto unit vector `to`.
glm::quat Between(glm::vec3 from, glm::vec3 to) {
  glm::vec3 axis = glm::cross(from, to);
  float length = glm::length(axis);
  if (length < 1e-6f) {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  return glm::angleAxis(std::atan2(length, glm::dot(from, to)), axis / length);
}

}  // namespace

void PanelCamera::LateUpdate() {
  auto* camera = GetComponent<engine::render::CameraComponent>();
  engine::ui::RectTransform* panel = frame.get();
  const glm::vec2 screen = engine::ui::Screen::size();
  if (camera == nullptr || panel == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) {
    return;
  }
  // The frame in window pixels (y down), as shares of the screen.
  auto corners = panel->GetWorldCorners();
  glm::vec2 low(corners[0]);
  glm::vec2 high(corners[2]);
  glm::vec2 size = (high - low) / screen;
  if (size.x <= 0.0f || size.y <= 0.0f) {
    return;
  }
  glm::vec2 centre((low.x + high.x) * 0.5f, screen.y - (low.y + high.y) * 0.5f);
  glm::vec2 ndc = (centre - screen * 0.5f) / (screen * 0.5f);
  const float aspect = screen.x / screen.y;

  // tan(fov / 2) that makes the sphere span `fill` of the frame's narrower side.
  float t = radius / (distance * fill * std::min(size.x * aspect, size.y));
  t = std::clamp(t, std::tan(glm::radians(5.0f)), std::tan(glm::radians(60.0f)));
  camera->fieldOfView = glm::degrees(2.0f * std::atan(t));

  glm::vec3 throughFrame = glm::normalize(glm::vec3(ndc.x * t * aspect, -ndc.y * t, 1.0f));
  glm::vec3 direction = glm::normalize(viewDirection);
  engine::Transform* pose = transform();
  pose->SetPositionAndRotation(
      target - direction * distance,
      LookAlong(direction) * Between(throughFrame, glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace scenes::gallery
