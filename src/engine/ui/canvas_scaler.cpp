/*
 * Turns a screen size into one canvas scale, or 1 if a dimension is not positive.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    return std::max(scaleFactor, 1e-4f);
  }
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  // A 2160x1920 screen against 1080x1920 gives logs 1 and 0; match 0.5 yields about 1.41.
  float logWidth = std::log2(screenSize.x / referenceResolution.x);
  float logHeight = std::log2(screenSize.y / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine::ui
