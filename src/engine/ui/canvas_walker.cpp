/*
 * Computes the state a canvas walk carries down the tree. Above() supplies the starting values
 * from a canvas's ancestors, and Enter() then folds in each element's own groups and masks on the
 * way down.
 */
#include "engine/ui/canvas_walker.h"

#include <limits>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_ancestry.h"

namespace engine::ui {
namespace {

void Narrow(CanvasWalkState& state, const Rect& own) {
  state.clip = state.clip ? state.clip->Intersect(own) : own;
}

}  // namespace

Rect CanvasWalker::ScreenRect(const Rect& r, const glm::mat4& matrix) {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  // All four corners are needed, since a rotation can make a different one extreme. A rectangle
  // from (0, 0) to (4, 2) turned a quarter counterclockwise spans x -2 to 0 and y 0 to 4.
  for (glm::vec2 corner :
       {r.min(), glm::vec2(r.xMin(), r.yMax()), r.max(), glm::vec2(r.xMax(), r.yMin())}) {
    glm::vec2 screen(matrix * glm::vec4(corner, 0.0f, 1.0f));
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return Rect::MinMax(low, high);
}

CanvasWalkState CanvasWalker::Above(const Canvas& canvas) {
  CanvasWalkState state;
  Transform* up = canvas.transform()->parent();
  if (!up) {
    return state;
  }
  // Starts at the parent: the canvas's own matrix, groups and masks are applied when the walk
  // visits it.
  state.matrix = up->localToWorldMatrix();
  state.alpha = CanvasGroup::CombinedAlpha(up->gameObject());
  state.blocksRaycasts = CanvasGroup::AllowsRaycasts(up->gameObject());
  ForEachAncestorParts(up->gameObject(), [&state](const UiParts& parts) {
    for (const UiParts::Part& part : parts.parts()) {
      if (part.mask && part.enabled()) {
        Narrow(state, part.mask->ScreenRect());
      }
    }
    // Masks are gathered all the way up; a group that ignores its parents does not lift their
    // clipping.
    return true;
  });
  return state;
}

bool CanvasWalker::Enter(const RectTransform& rect, const Canvas* root, CanvasWalkState& state) {
  const UiParts& parts = rect.parts();
  constexpr uint32_t kStateRoles = UiParts::kCanvas | UiParts::kCanvasGroup | UiParts::kRectMask;
  if ((parts.roles() & kStateRoles) == 0) {
    return true;
  }
  for (const UiParts::Part& part : parts.parts()) {
    if ((part.roles & kStateRoles) == 0 || !part.enabled()) {
      continue;
    }
    // The walk's own root is exempt, or an overriding canvas would leave itself out.
    if (part.canvas && part.canvas != root && part.canvas->overrideSorting()) {
      return false;
    }
    if (part.group) {
      const CanvasGroup& group = *part.group;
      const bool ignores = group.ignoreParentGroups();
      // Inherited 0.5 with own 0.8 gives 0.4, or 0.8 if the group ignores its parents.
      state.alpha = ignores ? group.alpha() : state.alpha * group.alpha();
      state.blocksRaycasts =
          ignores ? group.blocksRaycasts() : state.blocksRaycasts && group.blocksRaycasts();
    }
    if (part.mask) {
      Narrow(state, ScreenRect(rect.rect(), state.matrix));
    }
  }
  return true;
}

}  // namespace engine::ui
