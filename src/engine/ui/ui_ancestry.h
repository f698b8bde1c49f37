#pragma once
// Walks from an element up through its ancestors' UI components, nearest first, using the
// cached lookups of each RectTransform (objects with a plain Transform have no UI parts).
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// `visit(const UiParts&)` returns false to stop. `rect` is the object's RectTransform when
// the caller knows it already.
template <class Visit>
void ForEachAncestorParts(const GameObject* object, Visit&& visit,
                          const RectTransform* rect = nullptr) {
  if (object && !rect) {
    rect = RectTransform::Of(object);
  }
  while (object) {
    if (rect && !visit(rect->parts())) {
      return;
    }
    const GameObject* up = object->parent();
    rect = rect ? rect->parentRect() : RectTransform::Of(up);
    object = up;
  }
}

}  // namespace engine::ui
