#pragma once
// Scales a root canvas with the screen. In ScaleWithScreenSize mode the canvas keeps the
// reference resolution's proportions: the scale is a blend, in powers of two, between
// fitting the width (match 0) and fitting the height (match 1), so a taller phone shows
// more of a width-matched layout rather than squashing it.
#include <glm/glm.hpp>

#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize

  float ScaleFor(glm::vec2 screenSize) const;
};

}  // namespace engine::ui
