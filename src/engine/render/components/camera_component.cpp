/*
 * Builds a Camera from the object's pose and the lens fields on request, and keeps the component
 * in the pass's camera list while enabled.
 */
#include "engine/render/components/camera_component.h"

#include "engine/core/transform.h"
#include "engine/render/components/render_pass.h"

namespace engine::render {

CameraComponent* CameraComponent::main() {
  // RenderPass::Current goes through the current Loop, so without a loop there is no list to ask.
  if (!Loop::Exists()) {
    return nullptr;
  }
  return RenderPass::Current().cameras().first();
}

Camera CameraComponent::ToCamera(glm::vec2 viewportSize) const {
  Camera camera;
  camera.position = transform()->position();
  camera.rotation = transform()->rotation();
  camera.fieldOfView = fieldOfView;
  camera.nearClipPlane = nearClipPlane;
  camera.farClipPlane = farClipPlane;
  camera.viewportSize = viewportSize;
  return camera;
}

std::optional<Ray> CameraComponent::MainCameraRay(glm::vec2 screenPoint, glm::vec2 screenSize) {
  CameraComponent* camera = main();
  if (camera == nullptr) {
    return std::nullopt;
  }
  // The pointer's y runs up from the bottom, so it is flipped to run down from the top: on a
  // screen 600 high, 100 becomes 500.
  return camera->ToCamera(screenSize)
      .ScreenPointToRay({screenPoint.x, screenSize.y - screenPoint.y});
}

void CameraComponent::OnEnable() {
  RenderPass::Current().cameras().Add(this);
}

void CameraComponent::OnDisable() {
  RenderPass::Current().cameras().Remove(this);
}

}  // namespace engine::render
