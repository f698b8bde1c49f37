/*
 * Chooses, on each update, which screen dimension the canvas scaler follows.
 */
#include "scenes/ui/page_fitter.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/screen.h"

namespace scenes {

void PageFitter::Update() {
  auto* scaler = GetComponent<engine::ui::CanvasScaler>();
  const glm::vec2 screen = engine::ui::Screen::size();
  if (scaler == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) {
    return;
  }
  const glm::vec2 page = scaler->referenceResolution;
  // Compares the aspect ratios without dividing: for a 1920x1080 screen and a 1080x1920 page, 1920
  // * 1920 > 1080 * 1080, so height is matched.
  const bool wider = screen.x * page.y > page.x * screen.y;
  scaler->matchWidthOrHeight = wider ? 1.0f : 0.0f;
}

}  // namespace scenes
