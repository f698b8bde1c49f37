#pragma once
// Base of the UI's components: access to the element's rectangle and the notifications the
// UI sends besides the engine's lifecycle.
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class UIBehaviour : public Component {
 public:
  // Null when the object has a plain Transform.
  RectTransform* rectTransform() const { return rect_.Get(gameObject()); }

  // The element's rectangle changed size or shape (it moved relative to its pivot).
  virtual void OnRectTransformDimensionsChange() {}
  // A canvas group on this object or above it changed, or one came or went.
  virtual void OnCanvasGroupChanged() {}

  // Moving under another parent can put the element under other canvas groups.
  void OnTransformParentChanged() override { OnCanvasGroupChanged(); }

 private:
  RectCache rect_;
};

}  // namespace engine::ui
