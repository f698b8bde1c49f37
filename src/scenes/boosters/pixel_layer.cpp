/*
 * Refits the layer on enable and on every late update, so its scale and size follow the canvas and
 * the screen.
 */
#include "scenes/boosters/pixel_layer.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace scenes {

void PixelLayer::Fit() {
  const float factor = canvas ? canvas->scaleFactor() : 1.0f;
  // Keeps the last scale rather than divide by zero.
  if (factor <= 0.0f) {
    return;
  }
  transform()->SetLocalScale(glm::vec3(1.0f / factor, 1.0f / factor, 1.0f));
  if (auto* rect = engine::ui::RectTransform::Of(gameObject())) {
    rect->SetSizeDelta(engine::ui::Screen::size());
  }
}

}  // namespace scenes
