#pragma once
// Finds the graphics of a canvas under a screen point: raycast targets on active objects,
// not under a canvas group that lets the pointer through, inside every RectMask2D above
// them, and accepting the point themselves. Results come topmost first.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/events/raycast_result.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class GraphicRaycaster {
 public:
  static void Raycast(Canvas* canvas, glm::vec2 screenPoint, std::vector<RaycastResult>& results);

 private:
  struct State {
    glm::mat4 matrix;
    bool blocks;
    bool insideMasks;
  };
  struct Walk {
    const Canvas* root;
    glm::vec2 point;
    int depth;
    std::vector<RaycastResult>* hits;
  };
  static void Visit(GameObject* object, RectTransform* rect, State state, Walk& walk);
};

}  // namespace engine::ui
