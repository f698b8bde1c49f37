#pragma once
// Finds the graphics of a canvas under a screen point: raycast targets on the elements the
// CanvasWalker visits (so exactly the ones drawn, in the same order), not under a canvas
// group that lets the pointer through, inside every RectMask2D above them unless they are
// not maskable, and accepting the point themselves. Results come topmost first.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/events/raycast_result.h"

namespace engine::ui {

class Canvas;

class GraphicRaycaster {
 public:
  static void Raycast(Canvas* canvas, glm::vec2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine::ui
