#pragma once
// The one walk of a canvas's tree, shared by drawing, hit testing and the UI dump, so what
// is drawn, what the pointer hits and what a dump reports cannot drift apart.
//
// The walk goes depth first in hierarchy order (later siblings drawn on top) and hands the
// visitor every active element with what the elements above it say together:
//  - `matrix`: the element's local space to screen pixels (y up), composed top down;
//  - `alpha`: the canvas groups' alphas multiplied, restarting at a group that ignores its
//    parents;
//  - `blocksRaycasts`: whether every canvas group above lets the pointer hit (any "no" wins,
//    again up to a group that ignores its parents);
//  - `clip`: the intersection of every enabled RectMask2D's screen rectangle above and on
//    the element, if any.
// A nested canvas that overrides the sorting is left out: it is walked on its own, in its
// own place in the canvas order. An object with a plain Transform is not visited itself but
// carries its children along. A canvas nested under other objects starts from what the
// groups and masks above it say.
//
//   CanvasWalker::Walk(canvas, [&](GameObject& object, RectTransform& rect,
//                                  const CanvasWalkState& state) {
//     ...;
//     return state.alpha > 0.0f;  // false: leave the element's children out
//   });
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/local_matrix.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

struct CanvasWalkState {
  glm::mat4 matrix{1.0f};
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // screen pixels, y up

  // Whether a screen point lies inside every mask above (true with no mask).
  bool InsideClip(glm::vec2 point) const { return !clip || clip->Contains(point); }
};

class CanvasWalker {
 public:
  // `visit(GameObject&, RectTransform&, const CanvasWalkState&)` returns whether to walk
  // the element's children. The visitor must not change the tree it walks.
  template <class Visit>
  static void Walk(Canvas* canvas, Visit&& visit);

  // A rectangle of an element's own space on screen (pixels, y up): the bounds of its
  // corners placed by the walk's matrix.
  static Rect ScreenRect(const Rect& local, const glm::mat4& matrix);

 private:
  // What the groups and masks above a nested canvas say.
  static CanvasWalkState Above(const Canvas& canvas);
  // Applies the element's own canvas groups and masks; false when it is a nested canvas
  // walked on its own.
  static bool Enter(const RectTransform& rect, const Canvas* root, CanvasWalkState& state);

  template <class Visit>
  static void Visit(GameObject* object, RectTransform* rect, CanvasWalkState state,
                    const Canvas* root, Visit& visit);
};

template <class Visitor>
void CanvasWalker::Walk(Canvas* canvas, Visitor&& visit) {
  GameObject* object = canvas->gameObject();
  if (!object->activeInHierarchy()) {
    return;
  }
  Visit(object, canvas->rectTransform(), Above(*canvas), canvas, visit);
}

template <class Visitor>
void CanvasWalker::Visit(GameObject* object, RectTransform* rect, CanvasWalkState state,
                         const Canvas* root, Visitor& visit) {
  if (!object->activeSelf()) {
    return;
  }
  state.matrix = state.matrix * LocalMatrix(*object->transform());
  if (!rect) {
    for (size_t i = 0; i < object->childCount(); ++i) {
      GameObject* child = object->GetChild(i);
      Visit(child, RectTransform::Of(child), state, root, visit);
    }
    return;
  }
  if (!Enter(*rect, root, state) || !visit(*object, *rect, std::as_const(state))) {
    return;
  }
  for (const RectTransform::Child& child : rect->children()) {
    Visit(child.object, child.rect, state, root, visit);
  }
}

}  // namespace engine::ui
