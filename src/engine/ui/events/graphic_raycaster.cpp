#include "engine/ui/events/graphic_raycaster.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

// Whether the point falls on a rectangle placed by `matrix`: a quick test against its
// screen bounds, then the exact one in its own space.
bool Hits(const Rect& rect, const glm::mat4& matrix, glm::vec2 point, glm::vec2& local) {
  if (!CanvasWalker::ScreenRect(rect, matrix).Contains(point)) {
    return false;
  }
  // The screen line through the point meets the element's plane (z = 0 in its space).
  glm::mat4 inverse = glm::inverse(matrix);
  glm::vec3 a(inverse * glm::vec4(point, 0.0f, 1.0f));
  glm::vec3 b(inverse * glm::vec4(point, 1.0f, 1.0f));
  if (std::abs(b.z - a.z) < 1e-9f) {
    return false;
  }
  glm::vec3 onPlane = a + (b - a) * (-a.z / (b.z - a.z));
  local = glm::vec2(onPlane);
  return rect.Contains(local);
}

}  // namespace

void GraphicRaycaster::Raycast(Canvas* canvas, glm::vec2 screenPoint,
                               std::vector<RaycastResult>& results) {
  std::vector<RaycastResult> hits;
  int depth = 0;
  CanvasWalker::Walk(
      canvas, [&](GameObject& object, RectTransform& rect, const CanvasWalkState& state) {
        const bool insideMasks = state.InsideClip(screenPoint);
        for (const UiParts::Part& part : rect.parts().parts()) {
          const Graphic* graphic = part.graphic;
          if (!graphic || !part.enabled()) {
            continue;
          }
          ++depth;
          glm::vec2 local;
          if (graphic->raycastTarget && state.blocksRaycasts &&
              (insideMasks || !graphic->IsMaskable()) &&
              Hits(rect.rect(), state.matrix, screenPoint, local) &&
              graphic->IsRaycastLocationValid(local)) {
            RaycastResult hit;
            hit.gameObject = &object;
            hit.sortingOrder = canvas->sortingOrder();
            hit.depth = depth;
            hit.screenPosition = screenPoint;
            hit.worldPosition = glm::vec3(state.matrix * glm::vec4(local, 0.0f, 1.0f));
            hit.worldNormal = glm::normalize(glm::vec3(state.matrix * glm::vec4(0, 0, -1, 0)));
            hits.push_back(hit);
          }
        }
        return true;
      });
  // Drawn last is on top.
  results.insert(results.end(), hits.rbegin(), hits.rend());
}

}  // namespace engine::ui
