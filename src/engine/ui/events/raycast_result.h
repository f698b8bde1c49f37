#pragma once
// One object under the pointer, as a raycaster found it.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine::ui {

struct RaycastResult {
  Ref<GameObject> gameObject;
  bool fromScene = false;  // a collider in the 3D scene rather than a UI graphic
  int sortingOrder = 0;    // of the canvas (UI hits)
  int depth = 0;           // drawing order inside the canvas, higher on top
  float distance = 0.0f;   // from the camera (scene hits)
  glm::vec2 screenPosition{0.0f};
  glm::vec3 worldPosition{0.0f};
  glm::vec3 worldNormal{0.0f};

  bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace engine::ui
