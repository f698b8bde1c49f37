#include "engine/ui/events/graphic_raycaster.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/local_matrix.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine::ui {
namespace {

// Whether the point falls on a rectangle placed by `matrix`: a quick test against its
// screen bounds, then the exact one in its own space.
bool Hits(const Rect& rect, const glm::mat4& matrix, glm::vec2 point, glm::vec2& local) {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (glm::vec2 corner : {rect.min(), glm::vec2(rect.xMin(), rect.yMax()), rect.max(),
                           glm::vec2(rect.xMax(), rect.yMin())}) {
    glm::vec2 screen(matrix * glm::vec4(corner, 0.0f, 1.0f));
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  if (point.x < low.x || point.y < low.y || point.x > high.x || point.y > high.y) {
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
  GameObject* object = canvas->gameObject();
  if (!object->activeInHierarchy()) {
    return;
  }
  State state{glm::mat4(1.0f), true, true};
  if (Transform* up = canvas->transform()->parent()) {
    state.matrix = up->localToWorldMatrix();
    state.blocks = CanvasGroup::AllowsRaycasts(up->gameObject());
    state.insideMasks = RectMask2D::PassesMasks(up->gameObject(), screenPoint);
  }
  std::vector<RaycastResult> hits;
  Walk walk{canvas, screenPoint, 0, &hits};
  Visit(object, canvas->rectTransform(), state, walk);
  // Drawn last is on top.
  results.insert(results.end(), hits.rbegin(), hits.rend());
}

void GraphicRaycaster::Visit(GameObject* object, RectTransform* rect, State state, Walk& walk) {
  if (!object->activeSelf()) {
    return;
  }
  state.matrix = state.matrix * LocalMatrix(*object->transform());
  if (!rect) {
    for (size_t i = 0; i < object->childCount(); ++i) {
      GameObject* child = object->GetChild(i);
      Visit(child, RectTransform::Of(child), state, walk);
    }
    return;
  }
  const UiParts& parts = rect->parts();
  for (const UiParts::Part& part : parts.parts()) {
    if (!part.enabled()) {
      continue;
    }
    if (part.canvas && part.canvas != walk.root && part.canvas->overrideSorting()) {
      return;  // hit-tested in its own place in the canvas order
    }
    if (part.group) {
      bool blocks = part.group->blocksRaycasts();
      state.blocks = part.group->ignoreParentGroups() ? blocks : state.blocks && blocks;
    }
    if (part.mask) {
      glm::vec2 local;
      state.insideMasks = state.insideMasks && Hits(rect->rect(), state.matrix, walk.point, local);
    }
  }
  for (const UiParts::Part& part : parts.parts()) {
    const Graphic* graphic = part.graphic;
    if (!graphic || !part.enabled()) {
      continue;
    }
    ++walk.depth;
    glm::vec2 local;
    if (graphic->raycastTarget && state.blocks && (state.insideMasks || !graphic->IsMaskable()) &&
        Hits(rect->rect(), state.matrix, walk.point, local) &&
        graphic->IsRaycastLocationValid(local)) {
      RaycastResult hit;
      hit.gameObject = object;
      hit.sortingOrder = walk.root->sortingOrder();
      hit.depth = walk.depth;
      hit.screenPosition = walk.point;
      hit.worldPosition = glm::vec3(state.matrix * glm::vec4(local, 0.0f, 1.0f));
      hit.worldNormal = glm::normalize(glm::vec3(state.matrix * glm::vec4(0, 0, -1, 0)));
      walk.hits->push_back(hit);
    }
  }
  for (const RectTransform::Child& child : rect->children()) {
    Visit(child.object, child.rect, state, walk);
  }
}

}  // namespace engine::ui
