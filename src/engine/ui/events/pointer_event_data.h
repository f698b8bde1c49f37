#pragma once
// What the event system knows about one pointer (the mouse or a finger) and hands to the
// handlers it calls. Positions are screen pixels, origin bottom left, y up.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/events/raycast_result.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // since the previous frame
  glm::vec2 pressPosition{0.0f};
  glm::vec2 scrollDelta{0.0f};

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // what the pointer is over
  Ref<GameObject> pointerPress;     // what took the press (a down or click handler)
  Ref<GameObject> rawPointerPress;  // what was hit at the press
  Ref<GameObject> pointerClick;     // the click handler found at the press
  Ref<GameObject> pointerDrag;      // the drag handler found at the press
  Ref<GameObject> lastPress;
  std::vector<Ref<GameObject>> hovered;

  bool eligibleForClick = false;
  bool dragging = false;
  // A drag begins only after the pointer moved the event system's threshold; a handler
  // may clear this at OnInitializePotentialDrag to drag at once (a slider does).
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0.0;
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine::ui
