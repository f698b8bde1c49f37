#pragma once
// The scene's eye: a perspective camera placed by its object's Transform (looking along the
// object's forward, +z). The first camera enabled is the main one the RenderPass draws
// through; a park with one world per location keeps exactly one of them active.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ray.h"
#include "engine/render/camera.h"
#include "engine/render/components/render_registry.h"

namespace engine::render {

class CameraComponent : public Component, public RenderRegistryEntry {
 public:
  CameraComponent() = default;
  CameraComponent(const CameraComponent&) = default;

  float fieldOfView = 60.0f;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec4 backgroundColor{0.53f, 0.81f, 0.92f, 1.0f};  // what the frame is cleared to

  // The main camera of the current loop, or null.
  static CameraComponent* main();

  // The projection for a viewport of `viewportSize` window pixels, at the object's pose.
  Camera ToCamera(glm::vec2 viewportSize) const;

  // The ray under a screen point of the pointer (pixels from the bottom left, y up) on a
  // screen of `screenSize`, through the main camera; nothing without one. What the event
  // system casts into the 3D scene.
  static std::optional<Ray> MainCameraRay(glm::vec2 screenPoint, glm::vec2 screenSize);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::render
