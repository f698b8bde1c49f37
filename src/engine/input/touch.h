#pragma once
// One finger (or the pressed mouse, as finger 0) during the current frame.
#include <glm/glm.hpp>

namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
  glm::vec2 startPosition{0.0f};  // where the finger went down
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine::input
