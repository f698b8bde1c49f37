#pragma once
// The tints a selectable's target graphic takes in each state, and how fast it fades.
#include <glm/glm.hpp>

namespace engine::ui {

struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

}  // namespace engine::ui
