/*
 * Each LateUpdate searches the targets afresh, projects the chosen one through the main camera and
 * moves this element to the resulting pixel. Every path ends in SetShown, so visibility is decided
 * anew each time.
 */
#include "scenes/world/screen_anchor.h"

#include "engine/render/components/camera_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"

namespace scenes {

void ScreenAnchor::LateUpdate() {
  const engine::Transform* target = nullptr;
  for (const auto& candidate : targets) {
    if (candidate && candidate->gameObject()->activeInHierarchy()) {
      target = candidate.get();
      break;
    }
  }
  const engine::render::CameraComponent* camera = engine::render::CameraComponent::main();
  if (target == nullptr || camera == nullptr) {
    SetShown(false);
    return;
  }
  const glm::vec2 screen = engine::ui::Screen::size();
  const glm::vec3 point = camera->ToCamera(screen).WorldToScreenPoint(target->position() + offset);
  // A point behind the camera has no meaningful pixel, so the element keeps its last position
  // while hidden.
  if (point.z <= 0.0f) {
    SetShown(false);
    return;
  }
  // Window pixels count down from the top; the canvas counts up from the bottom.
  transform()->SetPosition({point.x, screen.y - point.y, 0.0f});
  SetShown(true);
}

void ScreenAnchor::SetShown(bool shown) {
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
    // Only the alpha changes; without a CanvasGroup the element stays visible.
    group->SetAlpha(shown ? 1.0f : 0.0f);
  }
}

}  // namespace scenes
